/*
 * Builds the settings dialog and moves ProgramSettings between its widgets and storage. The
 * constructor lays out the e-mail and connection groups, registering each line edit through
 * addLine under an object name that field later looks up; the time-out is a separate spin box. It
 * then fills the widgets from ProgramSettings::load. values and setValues map those names to the
 * settings members one by one. accept checks the gathered values and saves and closes only when
 * validation returns an empty problem text.
 */
#include "shell/untAyarlar.h"

#include "platform/userinterface.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vesk {

TfrmAyarlar::TfrmAyarlar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAyarlar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    auto *layout = new QVBoxLayout(this);

    auto *mail = new QGroupBox(QStringLiteral("E-posta"), this);
    auto *mailForm = new QFormLayout(mail);
    addLine(mailForm, QStringLiteral("EMail"), QStringLiteral("Kendi e-posta adresiniz:"),
            QStringLiteral("Gönderdiğiniz raporlar bu adresten gider; yanıtlar da buraya gelir."));
    addLine(mailForm, QStringLiteral("SenderName"), QStringLiteral("Adınız soyadınız:"), QString());
    addLine(mailForm, QStringLiteral("MailHost"), QStringLiteral("Posta sunucusu:"), QString());
    addLine(mailForm, QStringLiteral("MailHostAlt"), QStringLiteral("Yedek posta sunucusu:"),
            QStringLiteral("Hotmail ve Mynet adreslerine giden postalar bu sunucudan gönderilir."));
    layout->addWidget(mail);

    auto *connection = new QGroupBox(QStringLiteral("Bağlantı"), this);
    auto *connectionForm = new QFormLayout(connection);
    m_timeout = new QSpinBox(connection);
    m_timeout->setObjectName(QStringLiteral("FetchTimeout"));
    m_timeout->setRange(1, 9999); // the window says what is allowed; the range only limits typing
    m_timeout->setSuffix(QStringLiteral(" saniye"));
    connectionForm->addRow(QStringLiteral("Rapor bekleme süresi:"), m_timeout);
    addLine(connectionForm, QStringLiteral("DirectoryServer"), QStringLiteral("Kurum listesi sunucusu:"),
            QString());
    addLine(connectionForm, QStringLiteral("ServiceUser"), QStringLiteral("Servis kullanıcısı:"), QString());
    QLineEdit *password = addLine(connectionForm, QStringLiteral("ServicePassword"),
                                  QStringLiteral("Servis şifresi:"), QString());
    // Never shown in the clear.
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(connection);

    auto *buttons = new QDialogButtonBox(this);
    // Kaydet is wired through accepted to the validating accept below; Vazgeç goes through
    // rejected to reject, which closes without saving anything.
    buttons->addButton(QStringLiteral("Kaydet"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("Kaydet"));
    buttons->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Vazgec"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmAyarlar::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmAyarlar::reject);
    layout->addWidget(buttons);
    setMinimumWidth(520);

    // This call has to come after every addLine call, because setValues dereferences field() for
    // each name and a name not yet registered would give a null pointer. A stored time-out outside
    // 1 to 9999 is clamped by the spin box, so a stored 0 shows as 1.
    setValues(ProgramSettings::load());
}

// The dialog owns each line edit and keeps it in m_lines. Its object name is the key field()
// searches by, so if two lines shared a name, field() would only ever find the first. An empty
// hint leaves the line without a tooltip.
QLineEdit *TfrmAyarlar::addLine(QFormLayout *form, const QString &name, const QString &label,
                                const QString &hint)
{
    auto *line = new QLineEdit(this);
    line->setObjectName(name);
    if (!hint.isEmpty())
        line->setToolTip(hint);
    form->addRow(label, line);
    m_lines << line;
    return line;
}

// This is a linear search over the registered lines, returning null for an unknown name. values
// and setValues rely on every name they use having been added in the constructor.
QLineEdit *TfrmAyarlar::field(const QString &name) const
{
    for (QLineEdit *line : m_lines) {
        if (line->objectName() == name)
            return line;
    }
    return nullptr;
}

ProgramSettings TfrmAyarlar::values() const
{
    ProgramSettings s;
    s.senderAddress = field(QStringLiteral("EMail"))->text();
    s.senderName = field(QStringLiteral("SenderName"))->text();
    s.fetchTimeoutSeconds = m_timeout->value();
    s.mailHost = field(QStringLiteral("MailHost"))->text();
    s.mailHostAlt = field(QStringLiteral("MailHostAlt"))->text();
    s.directoryServer = field(QStringLiteral("DirectoryServer"))->text();
    s.serviceUser = field(QStringLiteral("ServiceUser"))->text();
    s.servicePassword = field(QStringLiteral("ServicePassword"))->text();
    return s;
}

void TfrmAyarlar::setValues(const ProgramSettings &s)
{
    field(QStringLiteral("EMail"))->setText(s.senderAddress);
    field(QStringLiteral("SenderName"))->setText(s.senderName);
    m_timeout->setValue(s.fetchTimeoutSeconds);
    field(QStringLiteral("MailHost"))->setText(s.mailHost);
    field(QStringLiteral("MailHostAlt"))->setText(s.mailHostAlt);
    field(QStringLiteral("DirectoryServer"))->setText(s.directoryServer);
    field(QStringLiteral("ServiceUser"))->setText(s.serviceUser);
    field(QStringLiteral("ServicePassword"))->setText(s.servicePassword);
}

// A non-empty problem text from validate is shown as a warning, and the early return keeps the
// dialog open with the user's entries intact. Only a set that passes is saved before
// QDialog::accept closes the window.
void TfrmAyarlar::accept()
{
    const ProgramSettings s = values();
    const QString problem = s.validate();
    if (!problem.isEmpty()) {
        ui().message({problem, QStringLiteral("Ayarlar"), int(UserInterface::Button::Ok),
                      UserInterface::Icon::Warning},
                     this);
        return;
    }
    s.save();
    QDialog::accept();
}

// The dialog lives on the stack. exec blocks until Kaydet succeeds or the window is cancelled, and
// the window is destroyed when this returns.
void TfrmAyarlar::open(QWidget *parent)
{
    TfrmAyarlar window(parent);
    window.exec();
}

} // namespace vesk
