#pragma once

// TSettingsPage: the common part of the settings panel's pages. A page puts the
// settings into its controls once (Load, without side effects) and from then on
// every control writes its setting at once and refreshes what the value affects;
// before the main window was first shown nothing is refreshed.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;
class QWidget;

namespace orv {

class TLanguage;
class TfmMain;

class TSettingsPage : public QObject {
  Q_OBJECT

public:
  /// The page's controls go into `page`, one of the settings panel's page panels.
  TSettingsPage(TfmMain& window, QWidget* page);

  /// Puts the settings into the controls.
  virtual void Load() = 0;
  virtual void Retranslate(const TLanguage& language) = 0;

protected:
  [[nodiscard]] TfmMain& Window() const noexcept { return m_window; }
  [[nodiscard]] QWidget* Page() const noexcept { return m_page; }
  [[nodiscard]] QBoxLayout* Layout() const noexcept { return m_layout; }
  /// False while loading and before the main window was first shown.
  [[nodiscard]] bool Live() const;
  /// Runs `refresh` now, or once the engine is idle when it computes.
  void Refresh(const std::function<void()>& refresh) const;

  QCheckBox* AddCheck(const char* name, QBoxLayout* layout = nullptr);
  QComboBox* AddCombo(const char* name, QBoxLayout* layout = nullptr);
  QLabel* AddLabel(const char* name, QBoxLayout* layout = nullptr);
  QGroupBox* AddGroup(const char* name, QBoxLayout*& inner);
  QSpinBox* AddSpin(const char* name, int minimum, int maximum, QBoxLayout* layout = nullptr);

  bool m_loading = false;

private:
  TfmMain& m_window;
  QWidget* m_page;
  QBoxLayout* m_layout;
};

/// Replaces the items of a list in another language, keeping the chosen item; a
/// list with none chosen yet chooses `fallback`.
void ReplaceItems(QComboBox* combo, const QStringList& items, int fallback = 0);

/// The text field of a spin box (Qt keeps its accessor protected).
[[nodiscard]] QLineEdit* SpinEdit(const QSpinBox* spin);

/// A free numeric edit that applies deferred: a change starts a 900 ms one-shot
/// timer (further changes meanwhile start none); when it fires, an empty text or a
/// value out of range becomes the nearest limit, the edit shows it and `apply`
/// gets the number.
class TDeferredNumber : public QObject {
  Q_OBJECT

public:
  TDeferredNumber(QSpinBox* edit, std::function<bool()> mayStart, std::function<void(int)> apply);

  [[nodiscard]] bool Pending() const;
  /// Applies at once what the timer would (tests and a page being left).
  void Flush();

private:
  QSpinBox* m_edit;
  QTimer* m_timer;
  std::function<bool()> m_mayStart;
  std::function<void(int)> m_apply;
};

} // namespace orv
