#pragma once

#include "shell/programsettings.h"

#include <QDialog>

class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace vesk {

// "Ayarlar": the few things a user sets (own e-mail address and name, the report time-out, the
// mail, directory and service settings). Shows ProgramSettings, stores them only when they pass
// its validation; a refusal is explained and the window stays open.
class TfrmAyarlar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAyarlar(QWidget *parent = nullptr);

    // The values as the fields hold them.
    ProgramSettings values() const;
    void setValues(const ProgramSettings &settings);

    QLineEdit *field(const QString &name) const;
    QSpinBox *timeout() const { return m_timeout; }

    // Opens the window modally over `parent`.
    static void open(QWidget *parent);

public slots:
    void accept() override;

private:
    QLineEdit *addLine(QFormLayout *form, const QString &name, const QString &label, const QString &hint);

    QSpinBox *m_timeout = nullptr;
    QList<QLineEdit *> m_lines;
};

} // namespace vesk
