// The module's utilities: pixmaps from the image library or the disk, scaled pixmaps with their
// cache, the disabled look, font sizes, pop-ups, the module's folder, opening files and help
// documents through the desktop, and the foreign-window wrapper.
#include "hub_fixture.h"

#include <memapi/foreign_window_wrapper.h>
#include <memapi/module_utilities.h>
#include <memapi/prompter.h>

#include <imagepack/image_server.h>
#include <imagepack/image_source.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

// Takes the files the desktop is asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Kept in order of arrival, so a test can check how many files were opened as well as which
  // ones.
  QList<QUrl> opened;
 public Q_SLOTS:
  // The desktop services find this slot at run time through the string "open", so renaming it or
  // changing its single QUrl parameter still compiles but stops the files from arriving.
  void open(const QUrl& url) { opened.append(url); }
};

namespace {

using namespace NS_Utilities;

// One plain colour lets a single pixel tell which source a picture came from, and the size does
// the same where only sizes are compared.
QImage filled(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// Each file has its own size, which shows where a pixmap was found: 3 by 5 beside the prefix, 4 by
// 4 in the images folder.
TEST(ModuleUtilities, PixmapsFromTheLibraryThenFromDisk) {
  CImageServer* images = CImageServer::Instance();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString prefix = dir.path() + QStringLiteral("/");
  ASSERT_TRUE(filled(3, 5, Qt::blue).save(prefix + QStringLiteral("own.png")));

  // A library image, whatever the prefix.
  const QString embedded = QStringLiteral("CS_Source.png");
  const QPixmap fromLibrary = loadPixmap(embedded, &prefix);
  EXPECT_FALSE(fromLibrary.isNull());
  EXPECT_EQ(fromLibrary.size(), imagepack::imageFromSource(embedded).size());
  // Not in the library: from the disk, with the prefix or from ./images/.
  EXPECT_EQ(loadPixmap(QStringLiteral("own.png"), &prefix).size(), QSize(3, 5));
  // Without a prefix the search is relative to the current directory, which is not yet the
  // temporary folder, so the file just written is not found.
  EXPECT_TRUE(loadPixmap(QStringLiteral("own.png")).isNull());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("images")));
  ASSERT_TRUE(filled(4, 4, Qt::red).save(prefix + QStringLiteral("images/own.png")));
  const QString before = QDir::currentPath();
  // The current directory belongs to the whole process. It is restored below so that later tests
  // don't run from a folder that is deleted with dir.
  QDir::setCurrent(dir.path());
  EXPECT_EQ(loadPixmap(QStringLiteral("own.png")).size(), QSize(4, 4));
  QDir::setCurrent(before);
  EXPECT_TRUE(loadPixmap(QStringLiteral("nowhere.png"), &prefix).isNull());
  images->release();
}

TEST(ModuleUtilities, ScaledPixmapsAreCachedByKey) {
  // The pixmap cache is shared by the process, so an entry left under one of these keys would be
  // taken for a result of this test.
  QPixmapCache::clear();
  const QPixmap reference = QPixmap::fromImage(filled(20, 10, Qt::black));
  const QPixmap same = QPixmap::fromImage(filled(20, 10, Qt::white));
  const QPixmap small = QPixmap::fromImage(filled(5, 5, Qt::red));
  QPixmap out;
  // Source and reference have the same size, so the result is the source pixmap itself, with the
  // same cacheKey, and no entry is made under k1.
  convertOnFly(out, reference, same, QStringLiteral("k1"));
  EXPECT_EQ(out.cacheKey(), same.cacheKey());
  QPixmap cached;
  EXPECT_FALSE(QPixmapCache::find(QStringLiteral("k1"), &cached)) << "nothing to cache";

  convertOnFly(out, reference, small, QStringLiteral("k2"));
  EXPECT_EQ(out.size(), QSize(20, 10));
  // The middle of the 20 by 10 result is read because smoothing could alter pixels near the edges.
  EXPECT_EQ(out.toImage().pixelColor(10, 5), QColor(Qt::red));
  // The same key again: the cached copy, even for another source.
  const QPixmap other = QPixmap::fromImage(filled(5, 5, Qt::green));
  // Only the key selects the cached copy: the green source still gives red. A caller whose source
  // changes therefore needs a new key.
  convertOnFly(out, reference, other, QStringLiteral("k2"));
  EXPECT_EQ(out.toImage().pixelColor(10, 5), QColor(Qt::red));
  // A reference without width keeps the source's size.
  convertOnFly(out, QPixmap(), small, QStringLiteral("k3"));
  EXPECT_EQ(out.size(), QSize(5, 5));
}

// Adds nothing to the hub fixture. The font, pop-up, desktop and foreign-window tests below use it
// too, not only the test of the disabled look.
class DisabledLookTest : public hubtest::HubFixture {};

TEST_F(DisabledLookTest, ThePaleCoverAndItsRemoval) {
  QWidget window;
  window.resize(40, 30);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(255, 0, 0));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  auto* label = new QLabel(QStringLiteral("x"), &window);
  // Placed away from the top left corner, so that pixel (2, 2), read below, shows the plain
  // background.
  label->setGeometry(30, 20, 5, 5);
  window.show();

  QPixmap pale;
  createDisabledImage(&window, &pale);
  // Red at full value: the saturation drops to 255 - 216, the value stays.
  EXPECT_EQ(pale.toImage().pixel(2, 2), QColor::fromHsv(0, 39, 255).rgba());
  createDisabledImage(nullptr, &pale);  // nothing

  hideShowWidgets(true, &window, false);
  auto* cover = window.findChild<QWidget*>(QString::fromLatin1(kDisabledCoverName));
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->isVisible());
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(cover->geometry(), QRect(0, 0, 40, 30));
  // The cache key identifies the picture in the cover's brush. If the second call drew it again,
  // the key would differ even though the pixels looked the same.
  const qint64 picture = cover->palette().brush(QPalette::Window).texture().cacheKey();
  hideShowWidgets(true, &window, false);  // the cover is up: nothing changes
  EXPECT_EQ(window.findChildren<QWidget*>(QString::fromLatin1(kDisabledCoverName)).size(), 1);
  EXPECT_EQ(cover->palette().brush(QPalette::Window).texture().cacheKey(), picture);

  // With false as the last argument the cover is only hidden and stays a child of the window. With
  // true, as in the next call, it is gone by the time the call returns.
  hideShowWidgets(false, &window, false);
  EXPECT_FALSE(cover->isVisible());
  EXPECT_TRUE(label->isVisible());
  hideShowWidgets(false, &window, true);
  EXPECT_EQ(window.findChild<QWidget*>(QString::fromLatin1(kDisabledCoverName)), nullptr);

  auto* doomed = new QWidget;
  // A QPointer turns null when its object is destroyed, so the deletion can be checked without
  // touching the freed widget. The check comes after the posted events have run.
  QPointer<QWidget> watch(doomed);
  hideShowWidgets(true, doomed, true);
  hubtest::runPosted();
  EXPECT_TRUE(watch.isNull());
}

TEST_F(DisabledLookTest, FontSizesChangeOnlyWhereAWidgetHasItsOwn) {
  QWidget top;
  // The tree is top, inherits, nine, deepEight, with eight directly under top. Reaching deepEight
  // means passing one widget without its own font and one of another size.
  auto* inherits = new QWidget(&top);
  auto* eight = new QWidget(&top);
  auto* nine = new QWidget(inherits);
  auto* deepEight = new QWidget(nine);
  QFont f = top.font();
  f.setPointSize(8);
  eight->setFont(f);
  deepEight->setFont(f);
  f.setPointSize(9);
  nine->setFont(f);
  const int inherited = inherits->font().pointSize();
  changeFontPointSize(8, 10, &top);
  EXPECT_EQ(eight->font().pointSize(), 10);
  EXPECT_EQ(deepEight->font().pointSize(), 10);
  EXPECT_EQ(nine->font().pointSize(), 9);
  EXPECT_EQ(inherits->font().pointSize(), inherited);
  // Setting a font on this widget would give it the WA_SetFont mark, and it would no longer simply
  // follow its parent's font size.
  EXPECT_FALSE(inherits->testAttribute(Qt::WA_SetFont));
  changeFontPointSize(0, 12, &top);  // any size of an own font
  EXPECT_EQ(nine->font().pointSize(), 12);
  changeFontPointSize(12, 0, &top);  // no size below 1
  EXPECT_EQ(nine->font().pointSize(), 12);
}

TEST_F(DisabledLookTest, AnOpenPopupIsClosed) {
  // With no pop-up open the call succeeds as well, so true does not mean that something was
  // closed.
  EXPECT_TRUE(cancelPopupWidgets());
  QMenu menu;
  menu.addAction(QStringLiteral("one"));
  menu.popup(QPoint(10, 10));
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  EXPECT_TRUE(cancelPopupWidgets());
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(DisabledLookTest, TheModulesFolderAndTheDesktop) {
  EXPECT_EQ(moduleLocation(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath())
      << "the memory API is linked into this program";

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("MD_Sorvik.pdf"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  UrlCatcher catcher;
  // Sends file URLs to the catcher instead of starting a real viewer. The registration is
  // process-wide and is undone at the end of the test.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  // An empty list and a missing file give different errors, and neither reaches the desktop: the
  // catcher holds one URL after all three calls.
  EXPECT_EQ(FinderLaunch({}), kParamErr);
  EXPECT_EQ(FinderLaunch({dir.filePath(QStringLiteral("missing.pdf"))}), kFnfErr);
  EXPECT_EQ(FinderLaunch({file}), kNoErr);
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened.first(), QUrl::fromLocalFile(file));

  TScriptedPrompter prompter;
  EXPECT_TRUE(LaunchHelpSystem(file, nullptr, &prompter));
  // A missing file only returns false, while the empty path below prompts and returns true. That
  // is why three calls leave one question.
  EXPECT_FALSE(LaunchHelpSystem(dir.filePath(QStringLiteral("missing.pdf")), nullptr, &prompter));
  EXPECT_TRUE(LaunchHelpSystem(QString(), nullptr, &prompter));  // the user is told
  ASSERT_EQ(prompter.questions().size(), 1u);
  EXPECT_EQ(prompter.questions()[0].caption, "Sorvik");
  EXPECT_EQ(prompter.questions()[0].text,
            "Due to some technical difficulties, your help file can not be opened at this time.");

  // The bare file name is resolved against the module's folder, and the full path appears in the
  // warning.
  ShowHelpDocumentation(nullptr, QStringLiteral("missing.pdf"), nullptr, &prompter);
  ASSERT_EQ(prompter.questions().size(), 2u);
  const QString expected = QDir(moduleLocation()).filePath(QStringLiteral("missing.pdf"));
  EXPECT_EQ(prompter.questions()[1].kind, TPrompter::Kind::Warning);
  EXPECT_EQ(prompter.questions()[1].text,
            "Failed to load \"" + expected +
                "\" help document.\n\nPlease try re-installing the package.\n");
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QWidget probe;
  EXPECT_EQ(checkForSystemLimit(&probe, "probe"), &probe);
}

TEST_F(DisabledLookTest, TheForeignWindowWrapper) {
  // Made with new because closing deletes it; a wrapper on the stack would be destroyed twice.
  auto* wrapper = new CForeignWindowWrapper(0, 300, 200);
  QPointer<CForeignWindowWrapper> watch(wrapper);
  EXPECT_EQ(wrapper->size(), QSize(300, 200));
  EXPECT_TRUE(wrapper->isWindow());
  EXPECT_FALSE(wrapper->isVisible());
  EXPECT_EQ(wrapper->getForeignWindowTitle(), "?Sorvik");
  wrapper->setForeignWindowTitle(QStringLiteral("Show"));
  EXPECT_EQ(wrapper->getForeignWindowTitle(), "Show");

  // A host window that is a toolkit widget takes the wrapper in; a negative size keeps its own.
  QWidget host;
  host.resize(500, 400);
  host.show();
  wrapper->mySetParent(host.winId(), -1, 150);
  EXPECT_EQ(wrapper->parentWidget(), &host);
  EXPECT_EQ(wrapper->geometry(), QRect(0, 0, 300, 150));
  EXPECT_EQ(wrapper->foreignWindow(), WId(0));
  // A parent id of 0 makes the wrapper a top-level window again. Qt hides a widget when its parent
  // changes, so it is shown again below before being closed.
  wrapper->mySetParent(0, 300, 200);
  EXPECT_EQ(wrapper->parentWidget(), nullptr);
  EXPECT_FALSE(wrapper->isVisible());

  QSignalSpy closing(wrapper, &CForeignWindowWrapper::aboutToClose);
  wrapper->show();
  wrapper->close();
  // The signal arrives during close(), but the wrapper is watched for deletion only after the
  // posted events have run.
  EXPECT_EQ(closing.count(), 1);
  hubtest::runPosted();
  EXPECT_TRUE(watch.isNull()) << "closing deletes the wrapper";
}

}  // namespace

#include "module_utilities_test.moc"
