#include "daysuntil/daysuntildialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orv::daysuntil {
namespace {

enum TColumn { kDateColumn = 0, kNameColumn = 1, kYearlyColumn = 2 };

void AddRow(QTableWidget* table, const TTarget& target)
{
  const int row = table->rowCount();
  table->insertRow(row);
  auto* date = new QDateEdit(target.date, table);
  date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  date->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
  date->setCalendarPopup(true);
  table->setCellWidget(row, kDateColumn, date);
  table->setItem(row, kNameColumn, new QTableWidgetItem(target.name));
  auto* yearly = new QTableWidgetItem;
  yearly->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
  yearly->setCheckState(target.yearly ? Qt::Checked : Qt::Unchecked);
  table->setItem(row, kYearlyColumn, yearly);
}

TDaysUntilSettings Collect(const QTableWidget* table, const QSpinBox* daysBefore, const QCheckBox* mark)
{
  TDaysUntilSettings s;
  s.daysBefore = daysBefore->value();
  s.markCountdownCells = mark->isChecked();
  for (int row = 0; row < table->rowCount() && static_cast<int>(s.targets.size()) < kMaxTargets; ++row) {
    const auto* date = qobject_cast<const QDateEdit*>(table->cellWidget(row, kDateColumn));
    const QTableWidgetItem* name = table->item(row, kNameColumn);
    const QTableWidgetItem* yearly = table->item(row, kYearlyColumn);
    TTarget t;
    t.date = date ? date->date() : QDate();
    t.name = name ? name->text().simplified().left(kMaxNameLength) : QString();
    t.yearly = yearly && yearly->checkState() == Qt::Checked;
    if (t.date.isValid() && !t.name.isEmpty())
      s.targets.push_back(t);
  }
  return s;
}

} // namespace

QDialog* NewDaysUntilDialog(const TDialogSetup& setup,
                            std::function<void(const TDaysUntilSettings&)> accepted)
{
  auto* dialog = new QDialog;
  dialog->setObjectName(QStringLiteral("fmDaysUntil"));
  dialog->setWindowTitle(QStringLiteral("Days until"));
  auto* layout = new QVBoxLayout(dialog);

  auto* table = new QTableWidget(0, 3, dialog);
  table->setObjectName(QStringLiteral("sgrDates"));
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Date"), QStringLiteral("Name"), QStringLiteral("Every year")});
  table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const TTarget& t : setup.settings.targets)
    AddRow(table, t);
  table->resizeColumnToContents(kDateColumn);
  layout->addWidget(table);

  auto* rowButtons = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("&Add"), dialog);
  add->setObjectName(QStringLiteral("btAdd"));
  auto* remove = new QPushButton(QStringLiteral("&Remove"), dialog);
  remove->setObjectName(QStringLiteral("btRemove"));
  rowButtons->addWidget(add);
  rowButtons->addWidget(remove);
  rowButtons->addStretch();
  layout->addLayout(rowButtons);

  auto* daysRow = new QHBoxLayout;
  auto* daysBefore = new QSpinBox(dialog);
  daysBefore->setObjectName(QStringLiteral("udDaysBefore"));
  daysBefore->setRange(kMinDaysBefore, kMaxDaysBefore);
  daysBefore->setValue(setup.settings.daysBefore);
  auto* daysLabel = new QLabel(QStringLiteral("Count down from"), dialog);
  daysLabel->setBuddy(daysBefore);
  daysRow->addWidget(daysLabel);
  daysRow->addWidget(daysBefore);
  daysRow->addWidget(new QLabel(QStringLiteral("days before each date"), dialog));
  daysRow->addStretch();
  layout->addLayout(daysRow);

  auto* mark = new QCheckBox(QStringLiteral("&Mark the countdown days in the calendar"), dialog);
  mark->setObjectName(QStringLiteral("chbMarkCountdown"));
  mark->setChecked(setup.settings.markCountdownCells);
  layout->addWidget(mark);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  auto* editFile = buttons->addButton(QStringLiteral("&Edit settings file..."), QDialogButtonBox::ActionRole);
  editFile->setObjectName(QStringLiteral("btEditFile"));
  editFile->setVisible(!setup.editor.isEmpty() && !setup.settingsFile.isEmpty());
  layout->addWidget(buttons);

  const QDate today = setup.today.isValid() ? setup.today : QDate::currentDate();
  QObject::connect(add, &QPushButton::clicked, dialog, [table, today] {
    AddRow(table, {today, QStringLiteral("New date"), false});
    table->setCurrentCell(table->rowCount() - 1, kNameColumn);
    table->editItem(table->item(table->rowCount() - 1, kNameColumn));
  });
  QObject::connect(remove, &QPushButton::clicked, dialog, [table] {
    if (table->currentRow() >= 0)
      table->removeRow(table->currentRow());
  });
  const auto collect = [table, daysBefore, mark] { return Collect(table, daysBefore, mark); };
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, accepted, collect] {
    accepted(collect());
    dialog->accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(editFile, &QPushButton::clicked, dialog, [dialog, accepted, collect, setup] {
    accepted(collect());
    if (setup.save)
      setup.save();
    QProcess::startDetached(setup.editor, {setup.settingsFile});
    dialog->accept();
  });
  dialog->resize(460, 360);
  return dialog;
}

} // namespace orv::daysuntil
