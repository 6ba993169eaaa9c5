#pragma once

// TSettingsPanel: the panel at the right of the main window with the list of the
// settings pages ("lbxPoints") and the host that shows one page at a time
// ("pnPages"). Each of the twelve pages is an empty panel named after it until its
// controls arrive; a page's controls go into Page(index).

#include <QStringList>
#include <QWidget>

#include <vector>

class QAction;
class QListWidget;
class QMenu;
class QScrollArea;

namespace orv {

class TSettingsPanel : public QWidget {
  Q_OBJECT

public:
  static constexpr int kWidth = 282;
  static constexpr int kPageCount = 12;

  /// Builds "pnSettings" with the page list and a page for each entry.
  explicit TSettingsPanel(QWidget* parent);

  /// The page list's captions, in the pages' order (the language's page list).
  void SetPageCaptions(const QStringList& captions);
  /// The caption of the help item of the panel's context menu.
  void SetHelpCaption(const QString& caption);
  /// Shows page `index`; one outside [0, kPageCount) shows the first.
  void SelectPage(int index);
  [[nodiscard]] int CurrentPage() const;
  /// The panel of page `index` in [0, kPageCount).
  [[nodiscard]] QWidget* Page(int index) const;

signals:
  /// The user or SelectPage chose another page.
  void pageChanged(int index);
  /// The help of the page list (the panel's page) or of the current page was asked for.
  void helpRequested(const QString& topic);

private:
  void ShowPage(int index);
  void ShowContextMenu(QWidget* on, const QPoint& pos);

  QListWidget* m_lbxPoints = nullptr;
  QScrollArea* m_sbSettings = nullptr;
  QWidget* m_pnPages = nullptr;
  QMenu* m_pmSettings = nullptr;
  QAction* m_miPageHelp = nullptr;
  std::vector<QWidget*> m_pages;
  int m_current = -1;
};

} // namespace orv
