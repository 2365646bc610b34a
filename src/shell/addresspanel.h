#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vesk {

// The white inner panel with a four-step soft shadow in its border colour.
class ShadowPanel : public QWidget
{
public:
    explicit ShadowPanel(QWidget *parent);
    static constexpr int ShadowSteps = 4;
    static constexpr int ShadowAlpha[ShadowSteps] = {128, 96, 64, 32};

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The address panel laid over the whole browser: information label, product name, prompt,
// address box, go button and the directory list.
class AddressPanel : public QWidget
{
    Q_OBJECT
public:
    explicit AddressPanel(QWidget *parent);

    QLabel *information() const { return m_information; }
    QComboBox *edAdres() const { return m_edAdres; }
    QPushButton *btnGit() const { return m_btnGit; }
    QTreeWidget *ListeRZ() const { return m_listeRZ; }
    QPushButton *btnAyarlar() const { return m_btnAyarlar; }
    ShadowPanel *pnUst() const { return m_pnUst; }

    // Shows the directory list and makes room for it (or hides it when `entries` is empty);
    // each entry is "name<TAB>address".
    void setDirectory(const QStringList &entries);
    // The selected directory entry as "name<TAB>address"; empty when none.
    QString selectedDirectoryEntry() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeInnerPanel();

    ShadowPanel *m_pnUst = nullptr;
    QLabel *m_information = nullptr;
    QComboBox *m_edAdres = nullptr;
    QPushButton *m_btnGit = nullptr;
    QTreeWidget *m_listeRZ = nullptr;
    QPushButton *m_btnAyarlar = nullptr;
};

} // namespace vesk
