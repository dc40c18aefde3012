// The About box through the memory API's About command: the version line, the editor icon and
// the two technology pictures at their labels' sizes, a fixed size, OK closing it.
#include "about_box.h"
#include "dialog_fixture.h"

#include <QLabel>
#include <QPushButton>

namespace dialogtest {
namespace {

class AboutBoxTest : public DialogFixture {};

TEST_F(AboutBoxTest, TheBoxShowsTheEditorsVersionAndCannotBeResized) {
  QString version, caption;
  QSize icon, plugIn, recall, minimum, maximum, size;
  bool modal = false;
  int result = -1;
  prompter->onDialog([&](QDialog& d) {
    const auto picture = [&](const char* name) {
      const QLabel* label = d.findChild<QLabel*>(name);
      return label ? label->pixmap().size() : QSize();
    };
    version = d.findChild<QLabel*>("VersionTextLabel")->text();
    icon = picture("about_editor_icon");
    plugIn = picture("QPX2_icon");
    recall = picture("LmwRecall_icon");
    caption = d.windowTitle();
    minimum = d.minimumSize();
    maximum = d.maximumSize();
    size = d.size();
    modal = d.isModal();
    d.show();
    d.findChild<QPushButton*>("OKButton")->click();
    result = d.isVisible() ? -1 : d.result();
  });
  api->doAbout();
  EXPECT_EQ(prompter->dialogs(), std::vector<QString>{"About"});
  EXPECT_EQ(version, "Torvane Sorvik Editor V2.2.2");
  EXPECT_EQ(caption, "About");
  EXPECT_EQ(icon, QSize(32, 32));
  EXPECT_EQ(plugIn, QSize(64, 39));
  EXPECT_EQ(recall, QSize(64, 37));
  EXPECT_EQ(size, QSize(About::kDesignedWidth, About::kDesignedHeight));
  EXPECT_EQ(minimum, size);
  EXPECT_EQ(maximum, size);
  EXPECT_TRUE(modal);
  EXPECT_EQ(result, QDialog::Rejected) << "OK closes the box";
  EXPECT_EQ(api->modalDialogCount(), 0);
}

}  // namespace
}  // namespace dialogtest
