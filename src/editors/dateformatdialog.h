#pragma once

// TfmDateFormat: the four date templates (generic, dates list, without year, with
// the day of the week), each with a sample of today written by it as the user
// types, and the two switches between the language's and the system's names of
// months and weekdays.

#include "editors/formatdialog.h"
#include "engine/displaytexts.h"
#include "settings/settingsgroups.h"

#include <array>

class QCheckBox;
class QLabel;

namespace orv {

class TfmDateFormat : public TFormatDialog {
  Q_OBJECT
public:
  TfmDateFormat(QWidget* owner, const TLanguage& language);

  /// Puts `formats` into the controls (an empty template shows its default);
  /// `texts` gives the names and the locale the samples are written with and
  /// `today` the date they show.
  void Load(const TDateFormats& formats, const TDisplayTextSettings& texts, TDateTime today);
  /// The edited templates, trimmed, and the two switches.
  [[nodiscard]] TDateFormats Formats() const;

  /// OK: refused while the weekday template has no weekday token.
  void accept() override;

protected:
  void EditFocused(QLineEdit* edit) override;

private:
  void UpdateSamples();

  static constexpr std::array<TDateTemplate, 4> kOrder{TDateTemplate::Common, TDateTemplate::EventsList,
                                                       TDateTemplate::Short, TDateTemplate::WithDayOfWeek};
  std::array<QLineEdit*, 4> m_edits{}; // in kOrder
  std::array<QLabel*, 4> m_samples{};
  QCheckBox* m_chbUseRegionWeekDay;
  QCheckBox* m_chbUseRegionMonth;
  TDisplayTextSettings m_texts;
  TDateTime m_today = 0;
};

} // namespace orv
