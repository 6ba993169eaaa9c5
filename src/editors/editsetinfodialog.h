#pragma once

// TfmEditSetInfo: creates a new date-set file, or changes the description (the
// "DatesInfo" section) of the set open in the set editor: file name, set name and
// the describing fields of the set's type.

#include "engine/eventkinds.h"
#include "engine/setfile.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TLanguage;

enum class TEditSetInfoMode { Add, Edit };

struct TEditSetInfoRequest {
  TEditSetInfoMode mode = TEditSetInfoMode::Add;
  TSetType type = TSetType::Personal;
  QString datesFolder;   // where the file is (or goes)
  QString currentPath;   // edit: the set's file
  QStringList infoLines; // edit: the set's "DatesInfo" section, header line first
  bool readOnly = false; // nothing may be written: OK closes without a file
  /// True when the catalogue of `type` holds a set of this name other than the
  /// one at `path` (names are unique per type only).
  std::function<bool(const QString& name, const QString& path)> nameTaken;
};

class TfmEditSetInfo : public QDialog {
  Q_OBJECT
public:
  using TMessageHandler = std::function<void(const QString& text)>;

  TfmEditSetInfo(QWidget* owner, const TLanguage& language);

  void SetMessageHandler(TMessageHandler handler) { m_showMessage = std::move(handler); }
  void SetHelpHandler(std::function<void()> help) { m_help = std::move(help); }
  /// Fills the fields for `request`; the caller then shows the dialog modally.
  void Prepare(const TEditSetInfoRequest& request);

  /// After OK: the new file (add) or the set's path under its possibly new name.
  [[nodiscard]] const QString& ResultPath() const noexcept { return m_resultPath; }
  /// After OK: the set name entered (trimmed).
  [[nodiscard]] const QString& ResultName() const noexcept { return m_resultName; }
  /// After OK in edit mode: the new "DatesInfo" lines; empty on read-only media.
  [[nodiscard]] const QStringList& ResultLines() const noexcept { return m_resultLines; }

  void accept() override; // OK, with its checks

  /// The nine characters a file name may not hold, each replaced by "_".
  [[nodiscard]] static QString SafeFileName(const QString& text);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  QLineEdit* AddField(QWidget* panel, const char* name, const QString& label);
  void FileNameEdited();
  void SetNameEdited();
  void FileNameAsSetNameClicked(bool on);
  [[nodiscard]] QString Value(const QString& key) const;
  /// The header values as the fields hold them (the name trimmed, the rest as typed).
  [[nodiscard]] TNewSetHeader Header() const;
  [[nodiscard]] QStringList InfoLines() const;
  void Message(int key, const QString& value = {});

  const TLanguage& m_language;
  TMessageHandler m_showMessage;
  std::function<void()> m_help;
  TEditSetInfoRequest m_request;
  QString m_resultPath, m_resultName;
  QStringList m_resultLines;
  bool m_adjusting = false;

  QLineEdit* m_ledSetFileName;
  QCheckBox* m_chbFileNameAsSetName;
  QLineEdit* m_ledSetName;
  std::array<QWidget*, 3> m_panels{}; // pnCommonSet, pnPersonalSet, pnExtendedSet
  QLineEdit *m_ledCommonCountry, *m_ledCommonLanguage, *m_ledCommonAuthor, *m_ledCommonMail, *m_ledCommonInfo;
  QLineEdit *m_ledPersonalOwner, *m_ledPersonalInfo;
  QLineEdit *m_ledExtendedLanguage, *m_ledExtendedAuthor, *m_ledExtendedMail, *m_ledExtendedInfo;
  QPushButton *m_btOK, *m_btCancel, *m_btHelp;
};

} // namespace orv
