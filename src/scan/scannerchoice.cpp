/*
 * Builds a modal list of scanner devices and returns the name of the one chosen. Each row shows
 * the description with the name, but stores the bare device name under Qt::UserRole, and that
 * stored name is what is returned.
 */
#include "scan/scannerchoice.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk::scan {

std::optional<QString> ScannerChoice::ask(const QList<Scanner::Device> &devices, const QString &current,
                                          QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmTarayiciSec"));
    dialog.setWindowTitle(QStringLiteral("Tarayıcı Seç"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Kullanılacak tarayıcıyı seçiniz:"), &dialog));
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("tarayicilar"));
    for (const Scanner::Device &device : devices) {
        // A device with a description is shown as "description  (name)"; one without is shown by
        // its name alone.
        auto *item = new QListWidgetItem(
            device.description.isEmpty() ? device.name
                                         : QStringLiteral("%1  (%2)").arg(device.description, device.name),
            list);
        item->setData(Qt::UserRole, device.name);
        // If `current` is not among the devices, the first row is selected. With no devices there
        // is no current item, so even "Seç" returns nullopt.
        if (device.name == current)
            list->setCurrentItem(item);
    }
    if (!list->currentItem())
        list->setCurrentRow(0);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Seç"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click makes the clicked item current before accepting, so that item is the one
    // returned.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(420, 240);
    // `exec` blocks until the dialog closes. Only an accepted dialog with a current item yields a
    // name.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toString();
}

} // namespace vesk::scan
