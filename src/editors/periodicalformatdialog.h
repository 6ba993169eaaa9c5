#pragma once

// TfmPeriodicalDateFormat: the four templates of the days of a periodical event
// (a day inside the period, the same counted in reverse, the first and the last
// day), each with a sample of a five-day event starting today.

#include "editors/formatdialog.h"
#include "engine/displaytexts.h"
#include "settings/settingsgroups.h"

#include <array>

class QLabel;

namespace orv {

class TfmPeriodicalDateFormat : public TFormatDialog {
  Q_OBJECT
public:
  TfmPeriodicalDateFormat(QWidget* owner, const TLanguage& language);

  /// Puts `formats` into the edits (an empty template shows its default); `texts`
  /// writes the samples' start date, `today` is where the sample event starts.
  void Load(const TPeriodicalDateFormats& formats, const TDisplayTextSettings& texts, TDateTime today);
  /// The edited templates, trimmed.
  [[nodiscard]] TPeriodicalDateFormats Formats() const;

  void accept() override;

private:
  void UpdateSamples();

  std::array<QLineEdit*, 4> m_edits{}; // by TPeriodicalTemplate
  std::array<QLabel*, 4> m_samples{};
  TDisplayTextSettings m_texts;
  TDateTime m_today = 0;
};

} // namespace orv
