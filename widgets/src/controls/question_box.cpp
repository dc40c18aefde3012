/*
 * Asks a yes or no question and returns true only for Yes, through the API's prompter or, without
 * an API, through a message box titled like the parent's window.
 */
#include <widgets/question_box.h>

#include <memapi/mem_api_basic.h>
#include <memapi/prompter.h>

#include <QCoreApplication>
#include <QWidget>

namespace widgets {

namespace {

// Positions in the list from yesNo(); both must keep the same order.
constexpr int kYes = 0;
constexpr int kNo = 1;

QStringList yesNo() {
  return {QCoreApplication::translate("QMessageBox", "&Yes"),
          QCoreApplication::translate("QMessageBox", "&No")};
}

}  // namespace

bool askYesNo(QWidget* parent, const TMemAPIBasic* api, const QString& text) {
  if (!api) {
    TMessageBoxPrompter boxes;
    const QString caption = parent ? parent->window()->windowTitle() : QString();
    return boxes.message(parent, TPrompter::Kind::Question, caption, text, yesNo(), kNo, kNo) ==
           kYes;
  }
  // Needs its name: an unnamed temporary would end before the question is asked.
  const TMemAPIBasic::TModalDialog modal(*api);
  return api->prompter().message(parent, TPrompter::Kind::Question, api->componentName(), text,
                                 yesNo(), kNo, kNo) == kYes;
}

}  // namespace widgets
