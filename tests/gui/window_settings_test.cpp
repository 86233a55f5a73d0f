// Page 設定: each art option under the command line's name, read by its
// label, remembered in the settings file, and the same option as the check
// box 形で選ぶ on page Ascii変換.
#include <QCheckBox>
#include <QComboBox>

#include "base/gui/byte_edit.h"
#include "gui_support.h"

using namespace mozaikan;
using namespace mozaikan::test;

class WindowSettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void optionsNamedAndRemembered() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    {
      TForm1 form;
      auto* method = Control<QComboBox>(&form, "method");
      auto* table = Control<ByteEdit>(&form, "table");
      auto* byShape = Control<QCheckBox>(&form, "CheckBox1");
      QCOMPARE(method->accessibleName(), Q("--method　選び方"));
      QCOMPARE(table->accessibleName(), Q("--table　文字の表（空なら MSG.dll）"));
      QCOMPARE(method->currentData().toString(), QStringLiteral("false"));
      byShape->click();
      QCOMPARE(method->currentData().toString(), QStringLiteral("true"));
      method->setCurrentIndex(method->findData(QStringLiteral("false")));
      QVERIFY(!byShape->isChecked());
      method->setCurrentIndex(method->findData(QStringLiteral("true")));
      QVERIFY(byShape->isChecked());
      table->SetText(Sj("other.dll"));
      Q_EMIT table->editingFinished();
    }
    QSettings file(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
    QCOMPARE(file.value(QStringLiteral("convert/byShape")).toString(), QStringLiteral("true"));
    QCOMPARE(file.value(QStringLiteral("convert/table")).toString(), QStringLiteral("other.dll"));
    TForm1 form;
    QCOMPARE(Control<QComboBox>(&form, "method")->currentData().toString(), QStringLiteral("true"));
    QVERIFY(Control<QCheckBox>(&form, "CheckBox1")->isChecked());
    QCOMPARE(Control<ByteEdit>(&form, "table")->Text(), Sj("other.dll"));
  }
};

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
