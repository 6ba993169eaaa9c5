#pragma once

// The pages of the settings panel and the set of them the main window keeps.

#include "engine/eventkinds.h"
#include "engine/kzlfont.h"
#include "mainwin/settingspage.h"

#include <array>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QMenu;
class QListWidgetItem;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

namespace orv {

class TSettingsPanel;
struct TDateSetInfo;
struct TPopupWindowParameters;
struct TPluginInfo;

/// The engine takes the settings it evaluates with again (first weekday, weekend,
/// kinds, priorities, texts), keeping today and the shown year.
void ApplyEngineSettings(TfmMain& window);

/// "View": the view mode, the format dialogs and a refresh of everything.
class TViewPage : public TSettingsPage {
public:
  TViewPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;

  // The format dialogs (viewpage_formats.cpp): each asks first when the change
  // cannot be saved, and after OK stores the templates and refreshes what shows them.
  void EditDateFormats();
  void EditCelebrationFormats();
  void EditPeriodicalFormats();
  void EditStatusBarFormat();

private:
  /// The read-only-media and write-permission questions; false when the user stops.
  [[nodiscard]] bool MayChangeSettings() const;

  QGroupBox* m_rgViewMode;
  QButtonGroup* m_viewModes;
  QGroupBox* m_gbFormats;
  std::array<QPushButton*, 4> m_formatButtons{}; // date, celebration, periodical, status bar
  QPushButton* m_btRefresh;
};

/// "Calendar": weeks, weekend days, months per column, cells, hints, grid lines.
class TCalendarPage : public TSettingsPage {
public:
  TCalendarPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;
  [[nodiscard]] TDeferredNumber& MaxHintWidth() const noexcept { return *m_maxHintWidth; }
  /// The fitted cell sizes are shown in the size controls.
  void ShowCellSizes();

private:
  void FillWeekendList();
  void RelayoutCalendar() const;

  QLabel* m_lbFirstWeekDay;
  QComboBox* m_cbFirstWeekDay;
  QLabel* m_lbWeekendDays;
  QListWidget* m_chlbWeekendDays;
  QPushButton* m_btMovingWeekendDays;
  QGroupBox* m_gbWeekNumbers;
  QComboBox* m_cbWeekNumerationType;
  QCheckBox* m_chbInternalNum;
  QCheckBox* m_chbNumberBeforeMonthName;
  QCheckBox* m_chbVerticalWeeks;
  QGroupBox* m_rgMonthsInCol;
  QButtonGroup* m_monthsInCol;
  QGroupBox* m_gbCells;
  QCheckBox* m_chbCellsSizeAutoFit;
  QWidget* m_pnDayCellSizes;
  QLabel* m_lbColWidth;
  QSpinBox* m_udColWidth;
  QLabel* m_lbRowHeight;
  QSpinBox* m_udRowHeight;
  QGroupBox* m_rgCalendarHintDisplayType;
  QButtonGroup* m_hintTypes;
  QLabel* m_lbMaxHintWidth;
  QSpinBox* m_edMaxHintWidth;
  TDeferredNumber* m_maxHintWidth = nullptr;
  QCheckBox* m_chbGridDisplay;
  QCheckBox* m_chbCurFollowMouse;
  QStringList m_weekdayNames;
};

/// "Dates list": row height, date column, grid lines, the limits around today.
class TDatesListPage : public TSettingsPage {
public:
  TDatesListPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;
  [[nodiscard]] TDeferredNumber& Limits() const noexcept { return *m_limits; }

private:
  QLabel* m_lbRowHeight;
  QSpinBox* m_udDatesListRowHeight;
  QCheckBox* m_chbDateColWidthAutoFit;
  QCheckBox* m_chbListGridDisplay;
  QCheckBox* m_chbLimitDatesCount;
  QWidget* m_pnLimit;
  QLabel* m_lbLimitBefore;
  QSpinBox* m_edLimitBefore;
  QLabel* m_lbLimitAfter;
  QSpinBox* m_edLimitAfter;
  TDeferredNumber* m_limits = nullptr;
  TDeferredNumber* m_limitsAfter = nullptr;
};

/// "Elements": per event kind, shown in the dates list, marked, formatted.
class TElementsPage : public TSettingsPage {
public:
  TElementsPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;

private:
  std::array<QGroupBox*, 3> m_columns{}; // pnListChecks, pnMarkerChecks, pnFormatChecks
  std::array<std::array<QCheckBox*, 8>, 3> m_checks{};
};

/// "Priority": the three priority lists with their up and down buttons.
class TPriorityPage : public TSettingsPage {
public:
  TPriorityPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;
  /// The up (-1) or down (+1) button of list `list` (0 common, 1 font, 2 background).
  void Move(int list, int tag);

private:
  std::array<QGroupBox*, 3> m_groups{};
  std::array<QListWidget*, 3> m_lists{};
};

/// "Dates sets": the sets of each type checked, described, edited, deleted; the
/// folder that holds them.
class TDatesSetsPage : public TSettingsPage {
public:
  TDatesSetsPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;
  /// Refills the three lists from the catalogue.
  void FillSetLists();
  /// The folder of the chosen place is scanned again (the Apply button).
  void ApplyDatesFolder();
  /// Opens the set editor on the set named `name`, at the tab of `kind` and the row
  /// of `key`; after OK the set is read again, the lists refilled and the views
  /// refreshed (datessetspage_editing.cpp).
  void OpenSetEditor(TSetType type, const QString& name, int kind = -1, const QString& key = {});
  /// "+" of list `type` (0 common, 1 personal, 2 additional): a new set through the
  /// set information dialog, then listed, checked, selected and, with `openEditor`,
  /// opened in the set editor.
  void AddSet(int type, bool openEditor = true);

private:
  struct TGroup {
    QGroupBox* box = nullptr;
    QListWidget* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* editInternal = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* selectAll = nullptr;
    QPushButton* deselectAll = nullptr;
    std::vector<std::pair<QLabel*, QString>> labels; // with the header key each shows
  };
  /// The set type of group `index` (0 common, 1 personal, 2 additional).
  [[nodiscard]] static TSetType TypeOf(int index)
  {
    return index == 0 ? TSetType::Common : index == 1 ? TSetType::Personal : TSetType::Extended;
  }
  void BuildGroup(int type);
  void OnChecked(int type, QListWidgetItem* item);
  void SelectAll(int type, bool on);
  void ShowHeader(int type);
  void EditExternally(int type);
  /// "#" and a double click on an entry: the set in the set editor.
  void EditInternally(int type);
  void DeleteSet(int type);
  /// The set of the list's current entry whose file still exists; reports a
  /// vanished file and unselects its set.
  TDateSetInfo* PickSet(int type);
  void SyncSelection(int type);
  /// The settings follow the catalogue's selection of `type`, and the views refresh.
  void SelectionChanged(int type);
  /// Runs `action` now, or once the engine is idle: the catalogue may not change
  /// under a computation.
  void WhenIdle(const std::function<void()>& action);

  std::array<TGroup, 3> m_groups;
  QGroupBox* m_rgDatesFolder = nullptr;
  QButtonGroup* m_folders = nullptr;
  QLineEdit* m_edUserDefinedDatesPath = nullptr;
  QPushButton* m_btUserDefinedDatesPath = nullptr;
  QPushButton* m_btApplyDatesPath = nullptr;
};

/// "Theme": the 41 scheme elements, their markers, copying looks between them,
/// loading and saving themes.
class TThemePage : public TSettingsPage {
public:
  TThemePage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;
  /// Shows element `index` in the controls (the element list's choice).
  void SelectElement(int index);
  void CopyLook() const;
  /// Pastes the clipboard's look onto the shown element; false when it holds none.
  bool PasteLook();
  /// Loads a theme file and applies it; reports fonts the system lacks.
  void LoadTheme(const QString& path);

private:
  [[nodiscard]] TKzlFont& Element() const;
  /// Stores a change of the shown element and refreshes what shows it.
  void Change(const std::function<void(TKzlFont&)>& change, bool affectsListWidths = false);
  void Refresh(int element, bool affectsListWidths) const;
  void ShowColour(QPushButton* button, TColorRef colour) const;
  void PickColour(QPushButton* button, const std::function<void(TColorRef)>& apply);

  int m_element = 0;
  QGroupBox* m_gbFontScheme;
  QPushButton* m_btLoadScheme;
  QPushButton* m_btSaveScheme;
  QCheckBox* m_chbSaveBeforeLoad;
  QLabel* m_lbSchemeElement;
  QComboBox* m_cbSchemeElement;
  QGroupBox* m_gbFormatStandart;
  QComboBox* m_cbFontName;
  QSpinBox* m_udSize;
  std::array<QCheckBox*, 4> m_styles{}; // bold, italic, underline, strike-out
  QComboBox* m_cbHAlign;
  QSpinBox* m_udHIndent;
  QComboBox* m_cbVAlign;
  QSpinBox* m_udVIndent;
  QPushButton* m_bbtFontColor;
  QPushButton* m_bbtBackColor;
  QGroupBox* m_gbDateMarker;
  QComboBox* m_cbMarkerType;
  QPushButton* m_bbtMarkerColor;
  QGroupBox* m_gbFormatGrid;
  QPushButton* m_bbtGridColor;
  QPushButton* m_bbtBackgroundColor;
  QMenu* m_pmFont;
  QAction* m_miCopyFont;
  QAction* m_miPasteFont;
};

/// "Plugins": the plug-ins found, ticked when enabled, and the selected one's details.
class TPluginsPage : public TSettingsPage {
public:
  TPluginsPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;

private:
  [[nodiscard]] TPluginInfo* Selected() const;
  void ShowDetails();
  void Toggle(QListWidgetItem* item);
  void Configure();

  QListWidget* m_chlbOVDPlugins;
  QPushButton* m_btOVDConfigure;
  std::vector<std::pair<QLabel*, QLabel*>> m_details; // caption, value
};

/// "Export": the spreadsheet, the picture and the dates-list files.
class TExportOptionsPage : public TSettingsPage {
public:
  TExportOptionsPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;

private:
  QGroupBox* m_gbExcel;
  QCheckBox* m_chbDatesAsComments;
  QCheckBox* m_chbInvisible;
  QPushButton* m_btStartExport;
  QPushButton* m_btStopExport;
  QPushButton* m_btSaveCalendarAsBitmap;
  QGroupBox* m_gbSaveList;
  QPushButton* m_btSaveEventListAsRTF;
  QPushButton* m_btSaveEventListAsText;
  QPushButton* m_btSaveEventListAsUTF8Text;
  QCheckBox* m_chbSaveSelectedEventsOnly;
};

/// "Program": help, the program font, the external editor, saving the settings,
/// the tray and start options.
class TProgramOptionsPage : public TSettingsPage {
public:
  TProgramOptionsPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;

private:
  /// The options that make sense only with others on follow them.
  void UpdateDependentOptions();

  QPushButton* m_btHelp;
  QPushButton* m_btProgramFont;
  QLabel* m_lbEditor;
  QLineEdit* m_edEditor;
  QPushButton* m_btEditor;
  QPushButton* m_btSaveSettings;
  QCheckBox* m_chbSaveSettingsOnExit;
  QGroupBox* m_gbOptions;
  QCheckBox* m_chbOnlyOneEnabled;
  QCheckBox* m_chbHideToTray;
  QCheckBox* m_chbCloseToTray;
  QCheckBox* m_chbAutoStart;
  QCheckBox* m_chbHideToTrayWhenAutoStart;
  QCheckBox* m_chbAlwaysOnTop;
  QGroupBox* m_rgWindowPosition;
  QButtonGroup* m_positions;
  QGroupBox* m_gbAbout;
  QLabel* m_lbAbout;
};

/// "Popup window": when and where the popup shows, its size and looks, its list.
class TPopupWindowPage : public TSettingsPage {
public:
  TPopupWindowPage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;

private:
  [[nodiscard]] TPopupWindowParameters& Popup() const;
  void BuildShowControls();
  void BuildPositionControls();
  void BuildSizeControls();
  void BuildListControls();
  /// The controls that make sense only with others on follow them.
  void UpdateEnabled();
  /// The height control's range: one list row (and the title bar) up to the work area.
  void UpdateHeightRange();
  /// Shows the popup for two seconds with the settings as they are now.
  void Preview() const;
  void ShowTranslucency() const;
  void RefillPopupList() const;

  QGroupBox* m_rgShowPopupWindow;
  QButtonGroup* m_showModes;
  QCheckBox* m_chbPopupWindowOnAutoStart;
  QWidget* m_pnHidePopupWindow;
  QButtonGroup* m_hideModes;
  QRadioButton* m_rbHidePopupAutomatic;
  QRadioButton* m_rbHidePopupManual;
  QSpinBox* m_udPopupSecToDisplay;
  QLabel* m_lbPopupSecToDisplay;
  QGroupBox* m_rgPopupPosition;
  QButtonGroup* m_positions;
  QButtonGroup* m_edges;
  QGroupBox* m_gbPopupSize;
  QLabel* m_lbPopupWindowWidth;
  QLabel* m_lbPopupWindowHeight;
  QSpinBox* m_udPopupWindowWidth;
  QSpinBox* m_udPopupWindowHeight;
  TDeferredNumber* m_width;
  TDeferredNumber* m_height;
  QPushButton* m_btPopupWindowApplyToCurrentSizes;
  QCheckBox* m_chbPopupWindowBorder;
  QCheckBox* m_chbPopupWindowSlowDisplay;
  QCheckBox* m_chbPopupTransparent;
  QSlider* m_tbPopupTransparentValue;
  QCheckBox* m_chbPopupListGridDisplay;
  QCheckBox* m_chbLimitPopupDates;
  QWidget* m_pnLimitPopup;
  QLabel* m_lbLimitPopupBefore;
  QLabel* m_lbLimitPopupAfter;
  QSpinBox* m_udLimitPopupBefore;
  QSpinBox* m_udLimitPopupAfter;
  TDeferredNumber* m_limitBefore;
  TDeferredNumber* m_limitAfter;
};

/// "Language": the interface language, switched at once.
class TLanguagePage : public TSettingsPage {
public:
  TLanguagePage(TfmMain& window, QWidget* page);
  void Load() override;
  void Retranslate(const TLanguage& language) override;
  void Choose(int index);

private:
  void ShowInfo();

  QComboBox* m_cbLanguage;
  QLabel* m_lbLangInfo;
};

/// The pages the panel has; created once the settings, the language and the
/// engine exist.
class TSettingsPages {
public:
  TSettingsPages(TfmMain& window, TSettingsPanel& panel);
  ~TSettingsPages();

  void Load();
  void Retranslate(const TLanguage& language);
  [[nodiscard]] TCalendarPage& Calendar() const noexcept { return *m_calendar; }
  [[nodiscard]] TDatesSetsPage& DatesSets() const noexcept { return *m_datesSets; }
  [[nodiscard]] TThemePage& Theme() const noexcept { return *m_theme; }
  /// The tray options live on two pages that change each other's settings: both show
  /// the settings again.
  void ReloadTrayOptions();
  [[nodiscard]] TPluginsPage& Plugins() const noexcept { return *m_plugins; }

private:
  std::vector<std::unique_ptr<TSettingsPage>> m_pages;
  TCalendarPage* m_calendar = nullptr;
  TDatesSetsPage* m_datesSets = nullptr;
  TThemePage* m_theme = nullptr;
  TSettingsPage* m_popup = nullptr;
  TSettingsPage* m_program = nullptr;
  TPluginsPage* m_plugins = nullptr;
};

} // namespace orv
