#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orv {

void CopyTextToClipboard(const QString& text)
{
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Cleared first, so that no other format of an earlier copy stays beside the text.
  clipboard->clear();
  clipboard->setText(text);
}

void CopyTextAndRtfToClipboard(const QString& text, const QByteArray& rtf)
{
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(QString::fromLatin1(kRtfMimeType), rtf);
  // The clipboard takes the data over; setting it replaces every earlier format.
  QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace orv
