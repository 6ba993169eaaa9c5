#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orv {

void CopyTextToClipboard(const QString& text)
{
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Cleared first, so that no other format of an earlier copy stays beside the text.
  clipboard->clear();
  clipboard->setText(text);
}

} // namespace orv
