#pragma once

#include "forms/property/propertyform.h"

namespace vesk::forms {

// "Tapuda Kayıtlı Olan Taşınmazlar Formu" (annex 2).
class TfrmTMF2 : public PropertyForm
{
public:
    explicit TfrmTMF2(const Envelope &envelope);
};

// "Tapuda Kayıtlı Olmayan Taşınmazlar Formu" (annex 3): borders and address instead of the land
// registry's volume and page.
class TfrmTMF3 : public PropertyForm
{
public:
    explicit TfrmTMF3(const Envelope &envelope);
};

// "Orta Malları Formu" (annex 4) and "Genel Hizmet Alanları Formu" (annex 5): one layout whose
// heading and annex number the route sets.
class TfrmTMF4 : public PropertyForm
{
public:
    explicit TfrmTMF4(const Envelope &envelope);
};

// "Sınırlı Ayni Haklar ile Kişisel Haklar ve Tahsis Formu" (annex 6). A page that ends because the
// next province begins names that province beside its page number.
class TfrmTMF6 : public PropertyForm
{
public:
    explicit TfrmTMF6(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRSysData3Print(QString &value);
};

} // namespace vesk::forms
