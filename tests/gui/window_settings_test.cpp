// Page 設定: each art option under the command line's name, read by its
// label, remembered in the settings file, and the same option as the check
// boxes that show it elsewhere (形で選ぶ on page Ascii変換, カラー on page
// 画像).
#include <QCheckBox>
#include <QComboBox>

#include "convert/gui/art_settings.h"
#include "gui_support.h"
#include "widgets/byte_edit.h"
#include "widgets/remembered_options.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

// Chooses the value in the option's control as a user does: a choice of the
// combo box, or a file name typed whole.
void Choose(TForm1& form, const QString& option, const QString& value) {
  const QByteArray name = option.toUtf8();
  if (auto* combo = form.findChild<QComboBox*>(QString::fromUtf8(name))) {
    QVERIFY(combo->findData(value) >= 0);
    combo->setCurrentIndex(combo->findData(value));
    return;
  }
  auto* edit = Control<ByteEdit>(&form, name.constData());
  edit->SetText(QStringToCp932(value));
  Q_EMIT edit->editingFinished();
}

QString Shown(TForm1& form, const QString& option) {
  if (auto* combo = form.findChild<QComboBox*>(option)) return combo->currentData().toString();
  return Cp932ToQString(Control<ByteEdit>(&form, option.toUtf8().constData())->Text());
}

}  // namespace

class WindowSettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each option: its label, what it shows on a first run, and a value chosen
  // that is kept in the settings file and shown again by the next run.
  void optionsNamedAndRemembered_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("method") << "method" << Q("--method　選び方") << "convert/byShape"
                            << "false"
                            << "true";
    QTest::newRow("tone") << "tone" << Q("--tone　濃淡の対応") << "convert/tone"
                          << ""
                          << "linear";
    QTest::newRow("effort") << "effort" << Q("--effort　形で選ぶ手間") << "convert/effort"
                            << "1"
                            << "2";
    QTest::newRow("background") << "background" << Q("--background　地の色") << "convert/background"
                                << "light"
                                << "dark";
    QTest::newRow("colour") << "colour" << Q("--colour　文字の色（カラー）") << "picture/colour"
                            << "false"
                            << "true";
    QTest::newRow("table") << "table" << Q("--table　文字の表（空なら MSG.dll）") << "convert/table"
                           << ""
                           << "other.dll";
  }
  void optionsNamedAndRemembered() {
    QFETCH(QString, option);
    QFETCH(QString, label);
    QFETCH(QString, key);
    QFETCH(QString, first);
    QFETCH(QString, chosen);
    FreshSettings settings;
    WorkingDirWithTable dir;
    {
      TForm1 form;
      auto* control = form.findChild<QWidget*>(option);
      QVERIFY(control);
      QCOMPARE(control->accessibleName(), label);
      QCOMPARE(Shown(form, option), first);
      Choose(form, option, chosen);
    }
    QCOMPARE(
        QSettings(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan")).value(key).toString(),
        chosen);
    TForm1 form;
    QCOMPARE(Shown(form, option), chosen);
  }

  // The check boxes elsewhere and the options here are one setting each: a
  // change on either side shows on the other.
  void checkBoxesFollowTheOptions_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("box");
    QTest::newRow("method, 形で選ぶ") << "method"
                                      << "CheckBox1";
    QTest::newRow("colour, カラー") << "colour"
                                    << "CheckBox2";
  }
  void checkBoxesFollowTheOptions() {
    QFETCH(QString, option);
    QFETCH(QString, box);
    FreshSettings settings;
    WorkingDirWithTable dir;
    TForm1 form;
    auto* check = Control<QCheckBox>(&form, box.toUtf8().constData());
    QVERIFY(!check->isChecked());
    check->setChecked(true);
    QCOMPARE(Shown(form, option), QStringLiteral("true"));
    Choose(form, option, QStringLiteral("false"));
    QVERIFY(!check->isChecked());
    Choose(form, option, QStringLiteral("true"));
    QVERIFY(check->isChecked());
  }

  // A settings file edited by hand: a value that none of an option's choices
  // has reads as the option's default, on the page and for Work and the
  // preview alike (the art as it always was).
  void unknownValuesReadAsDefaults() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    {
      QSettings file(QStringLiteral("Mozaikan"), QStringLiteral("Mozaikan"));
      for (const char* key : {"convert/byShape", "convert/tone", "convert/effort",
                              "convert/background", "picture/colour"})
        file.setValue(QLatin1String(key), QStringLiteral("sideways"));
    }
    TForm1 form;
    const std::pair<const char*, const char*> defaults[] = {{"method", "false"},
                                                            {"tone", ""},
                                                            {"effort", "1"},
                                                            {"background", "light"},
                                                            {"colour", "false"}};
    for (const auto& [option, first] : defaults)
      QCOMPARE(Shown(form, QLatin1String(option)), QLatin1String(first));
    QVERIFY(!Control<QCheckBox>(&form, "CheckBox1")->isChecked());
    QVERIFY(!Control<QCheckBox>(&form, "CheckBox2")->isChecked());
    const ArtSettings read = ArtSettings::Remembered(RememberedOptions());
    QVERIFY(!read.byShape && !read.tone && read.effort == 1 && !read.colour);
    QVERIFY(read.background == Background::Light);
  }
};

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
