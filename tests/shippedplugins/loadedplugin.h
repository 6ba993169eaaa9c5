#pragma once

// A shipped plug-in loaded the way the program loads it: a copy of its library in a
// folder of the test's own (where its settings file goes), its exports looked up by
// name, the library unloaded with the object.

#include "support/testfiles.h"

#include <orvanta_plugin.h>

#include <QFile>
#include <QLibrary>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace orv::test {

class TLoadedPlugin {
public:
  /// Copies `library` into the folder as `fileName` and writes `settings` beside it
  /// as its settings file unless it is null.
  TLoadedPlugin(const QString& library, const QString& fileName, const QByteArray& settings = {})
  {
    EXPECT_TRUE(QFile::copy(library, m_dir.Path(fileName)));
    if (!settings.isNull())
      m_dir.Write(QString(fileName).replace(QStringLiteral(".ovd"), QStringLiteral(".ini")), settings);
    m_library.setFileName(m_dir.Path(fileName));
    EXPECT_TRUE(m_library.load()) << m_library.errorString().toStdString();
    init = Resolve<OVDPluginInitFn>("OVDPluginInit");
    free = Resolve<OVDPluginFreeFn>("OVDPluginFree");
    getName = Resolve<OVDGetPluginNameFn>("OVDGetPluginName");
    getInfo = Resolve<OVDGetPluginInfoFn>("OVDGetPluginInfo");
    setParameter = Resolve<OVDSetParameterFn>("OVDSetParameter");
    configure = Resolve<OVDConfigureFn>("OVDConfigure");
    saveSettings = Resolve<OVDSaveSettingsFn>("OVDSaveSettings");
    getDateContent = Resolve<OVDGetDateContentFn>("OVDGetDateContent");
    cellFontPresent = Resolve<OVDCellFontPresentFn>("OVDCellFontPresent");
    freeDateContent = Resolve<OVDFreeDateContentFn>("OVDFreeDateContent");
    useDate = Resolve<OVDUseDateFn>("OVDUseDate");
  }
  ~TLoadedPlugin()
  {
    if (free)
      free(1);
    m_library.unload();
  }
  TLoadedPlugin(const TLoadedPlugin&) = delete;
  TLoadedPlugin& operator=(const TLoadedPlugin&) = delete;

  [[nodiscard]] QString SettingsFile(const QString& fileName) const { return m_dir.Path(fileName); }

  struct TItem {
    std::uint8_t flags;
    QString text;
    bool hasListLook, hasCellLook;
    OVDLook cellLook; // valid when hasCellLook; its font name is copied into cellFont
    QString cellFont;
  };
  /// The items of a day, copied, the array handed back as the program does.
  std::vector<TItem> Items(int year, int month, int day, std::uint8_t mode = 3) const
  {
    const OVDSystemTime date = Date(year, month, day);
    OVDDateItem* items = nullptr;
    std::int32_t count = 0;
    getDateContent(mode, &date, &items, &count);
    std::vector<TItem> copied;
    for (int i = 0; i < count; ++i) {
      const OVDDateItem& it = items[i];
      TItem c{it.flags, QString::fromUtf16(it.text), it.listLook != nullptr, it.cellLook != nullptr, {}, {}};
      if (it.cellLook) {
        c.cellLook = *it.cellLook;
        c.cellFont = QString::fromUtf16(it.cellLook->fontName);
      }
      copied.push_back(c);
    }
    if (items)
      freeDateContent(&items, count);
    return copied;
  }
  QStringList Texts(int year, int month, int day) const
  {
    QStringList texts;
    for (const TItem& item : Items(year, month, day))
      texts << item.text;
    return texts;
  }
  static OVDSystemTime Date(int year, int month, int day)
  {
    OVDSystemTime t{};
    t.wYear = static_cast<std::uint16_t>(year);
    t.wMonth = static_cast<std::uint16_t>(month);
    t.wDay = static_cast<std::uint16_t>(day);
    return t;
  }

  OVDPluginInitFn init = nullptr;
  OVDPluginFreeFn free = nullptr;
  OVDGetPluginNameFn getName = nullptr;
  OVDGetPluginInfoFn getInfo = nullptr;
  OVDSetParameterFn setParameter = nullptr;
  OVDConfigureFn configure = nullptr;
  OVDSaveSettingsFn saveSettings = nullptr;
  OVDGetDateContentFn getDateContent = nullptr;
  OVDCellFontPresentFn cellFontPresent = nullptr;
  OVDFreeDateContentFn freeDateContent = nullptr;
  OVDUseDateFn useDate = nullptr;

private:
  /// Null when the plug-in does not export the name; the tests check what they call.
  template <typename F> F Resolve(const char* name) { return reinterpret_cast<F>(m_library.resolve(name)); }

  TTempFolder m_dir;
  QLibrary m_library;
};

} // namespace orv::test
