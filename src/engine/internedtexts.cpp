#include "engine/internedtexts.h"

#include <QHash>

#include <mutex>

namespace orv {

namespace {

struct TPool {
  std::mutex lock;
  // The stored strings own the pooled data; rehashing moves the QString objects
  // but not the blocks they point to.
  QHash<QString, QString*> texts;
  // One-element lists, by the address of their interned text.
  QHash<const QChar*, QString*> lists;
};

TPool& Pool()
{
  // Never destroyed: occurrences in static storage may outlive any exit order.
  static TPool* pool = new TPool;
  return *pool;
}

const QString& PooledLocked(TPool& pool, const QString& text)
{
  auto it = pool.texts.find(text);
  if (it == pool.texts.end()) {
    // A deep copy: `text` may itself be a view of data that goes away.
    auto* stored = new QString(text.constData(), text.size());
    it = pool.texts.insert(*stored, stored);
  }
  return **it;
}

} // namespace

QString InternedText(const QString& text)
{
  if (text.isEmpty())
    return text;
  TPool& pool = Pool();
  std::lock_guard guard(pool.lock);
  const QString& stored = PooledLocked(pool, text);
  return QString::fromRawData(stored.constData(), stored.size());
}

QStringList InternedList(const QString& text)
{
  if (text.isEmpty())
    return QStringList{text};
  TPool& pool = Pool();
  std::lock_guard guard(pool.lock);
  const QString& stored = PooledLocked(pool, text);
  QString*& element = pool.lists[stored.constData()];
  if (!element) // the list's one element, a view of the pooled text kept as long as it
    element = new QString(QString::fromRawData(stored.constData(), stored.size()));
  return QStringList(QArrayDataPointer<QString>::fromRawData(element, 1));
}

bool IsInterned(const QString& text) noexcept
{
  // A view of data it does not own has no data block; a shared or own string
  // always has one, and a null or empty one is never pooled.
  return !text.isEmpty() && const_cast<QString&>(text).data_ptr().d_ptr() == nullptr;
}

} // namespace orv
