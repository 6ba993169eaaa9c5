#pragma once

#include <QMainWindow>

namespace orv {

/// The program's main window. It owns everything that lives as long as the process.
class TfmMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TfmMain(QWidget* parent = nullptr);
};

} // namespace orv
