#pragma once

// TfmStatusBarFormat: the template of the status bar's text for a range of days
// selected in the calendar, with its tokens in groups and a sample the caller
// writes (the calendar's selection counted with the edited template).

#include "editors/formatdialog.h"

#include <functional>

class QLabel;

namespace orv {

class TfmStatusBarFormat : public TFormatDialog {
  Q_OBJECT
public:
  /// The status text `tmpl` gives; empty when there is nothing to show.
  using TSampleFunction = std::function<QString(const QString& tmpl)>;

  TfmStatusBarFormat(QWidget* owner, const TLanguage& language);

  /// Puts the template in (empty shows the default); `sample` fills the sample line.
  void Load(const QString& tmpl, TSampleFunction sample = {});
  /// The edited template, trimmed.
  [[nodiscard]] QString Template() const;

  void accept() override;

private:
  void UpdateSample();

  QLineEdit* m_edit;
  QLabel* m_sample;
  TSampleFunction m_sampleOf;
};

} // namespace orv
