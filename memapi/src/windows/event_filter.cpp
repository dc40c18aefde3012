// The memory API as the event filter of every window and control: undo checkpoints before a
// change by mouse, key or wheel (key and wheel steps on one control grouped into one), Ctrl-click
// to the default and Ctrl-Shift-click to the alternative default, and the channel context menu.
#include <memapi/channel_group.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_proxy.h>
#include <memapi/prompter.h>

#include <memapi/editor_windows.h>

#include "windows/window_template.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// The server channel of the master panel's strip.
constexpr int kStereoChannel = 56;
// The display-string kind of a channel's name above the inputs.
constexpr int kChannelNameKind = 37;
// Why a channel copy or paste failed, for its warning box.
QString copyFailureText(long result) {
  // Not available and the general failure share one text; a code without its own case gets the
  // general refusal.
  switch (result) {
    case mem::kDifferentKind:
      return TMemAPIBasic::tr("Incompatible data types (e.g. Channel --> BUS).");
    case mem::kProtected:
      return TMemAPIBasic::tr("Specified data is protected.");
    case mem::kOutOfRange:
      return TMemAPIBasic::tr("This channel has no settings that can be copied.");
    case mem::kNotAvailable:
    case memapi::kResultFailure:
      return TMemAPIBasic::tr("There is no copied channel to paste.");
    default:
      return TMemAPIBasic::tr("The console memory refused the operation.");
  }
}

// Mouse moves are left out, so a drag passes the filter without making checkpoints.
bool isMouse(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
         t == QEvent::MouseButtonDblClick;
}

// The channel of obj: its strip's, or the master panel's; -1 for none.
int channelOf(QObject* obj) {
  for (QObject* o = obj; o; o = o->parent()) {
    if (auto* strip = dynamic_cast<IChannelStrip*>(o)) {
      if (strip->channel() != -1) return strip->channel();
      // The nearest strip ends this search even when it has no channel; strips further up are not
      // asked.
      break;
    }
  }
  // Starts again at the object itself, since the first walk may have stopped at a strip. The
  // widget test must come first because the cast is unchecked.
  for (QObject* o = obj; o; o = o->parent())
    if (o->isWidgetType() && memapi::isMasterPanel(static_cast<QWidget*>(o))) return kStereoChannel;
  return -1;
}

}  // namespace

ChannelGroup* TMemAPIBasic::findChannelGroup(QObject* obj) {
  if (!obj) return nullptr;
  // Searches below the object first, then upwards. findChild does not consider the object itself,
  // but the walk below starts with it.
  if (auto* group = obj->findChild<ChannelGroup*>(QString::fromLatin1(ChannelGroup::kObjectName)))
    return group;
  for (QObject* o = obj; o; o = o->parent())
    if (auto* group = qobject_cast<ChannelGroup*>(o)) return group;
  return nullptr;
}

bool TMemAPIBasic::eventFilter(QObject* watched, QEvent* event) {
  return doEventFilter(watched, event, 0);
}

QString TMemAPIBasic::channelLabel(int channel) const {
  if (channel == 56 || channel == 57) return QStringLiteral("STEREO");
  if (channel > 31) {
    QString text;
    QPixmap picture;
    getDisplayStringForValue(channel, kChannelNameKind, text, picture, channel, 0);
    return text;
  }
  // Only channels 0 to 31 get here, so the pair mode of block 0 is the one that applies.
  const int paired = static_cast<int>(getIndParam(mem::kScenePairMode, mem::kPairMode, 0, 0));
  const int number = paired == 1 ? translatePairCh(channel, false, 1, 1) : channel;
  // Labels count from one: with pair mode off, channel 0 reads CH1 and channel 31 reads CH32.
  return QStringLiteral("CH%1").arg(number + 1);
}

bool TMemAPIBasic::channelContextMenu(QObject* obj, QContextMenuEvent* event) {
  QWidget* parent = obj->isWidgetType() ? static_cast<QWidget*>(obj) : nullptr;
  // Guarded because the menu is a child of the widget and would be deleted with it if that went
  // while the menu was open.
  QPointer<QMenu> menu = new QMenu(parent);
  const int channel = channelOf(obj);
  ChannelGroup* group = findChannelGroup(obj);
  // Channels 0 to 57 get the copy, paste and open items; for others only the layer and view menus
  // remain, and those need a group.
  const bool channelItems = channel >= 0 && channel < 58;
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QAction* open = nullptr;
  bool shownMenu = false;
  if (channelItems || group) {
    if (channelItems) {
      copy = menu->addAction(tr("Copy"));
      paste = menu->addAction(tr("Paste"));
      paste->setEnabled(hasChannelCopyBuffer());
      menu->addSeparator();
      open = menu->addAction(tr("Open ") + channelLabel(channel));
    }
    if (group) {
      if (channelItems) menu->addSeparator();
      // The top-level window is only the fallback: in an MDI area that would be the host's window.
      // The walk below does not stop at a match, so the outermost mixer window wins.
      QWidget* mixer = group->window();
      for (QObject* o = group; o; o = o->parent())
        if (o->isWidgetType() && memapi::isEditorOfClass(o, "MainMixerLayerWindow"))
          mixer = static_cast<QWidget*>(o);
      QMenu* layers = menu->addMenu(QStringLiteral("Layer"));
      const QString names[] = {QStringLiteral(" 1-16 Layer"), QStringLiteral("17-32 Layer"),
                               QStringLiteral("Master Layer"), QStringLiteral("Remote Layer")};
      // A window without this property gives an invalid value, and no layer is then checked.
      const QVariant current = mixer ? mixer->property("currentLayer") : QVariant();
      for (int layer = 0; layer < 4; ++layer) {
        QAction* a = layers->addAction(names[layer]);
        a->setCheckable(true);
        a->setChecked(current.isValid() && current.toInt() == layer);
        // The action holds a guarded pointer, so a mixer closed before the click is left alone.
        QPointer<QWidget> target = mixer;
        connect(a, &QAction::triggered, this, [target, layer] {
          if (target)
            memapi::invokeIfPresent(target, "setLayer", "setLayer(int)", Q_ARG(int, layer));
        });
      }
      menu->addSeparator();
      QMenu* view = menu->addMenu(QStringLiteral("View"));
      populateViewMenu(group, *view);
    }
    shownMenu = true;
    menu->setMouseTracking(true);
    QAction* chosen = nullptr;
    {
      // The scope ends the modal state when the menu closes, before the chosen action runs; the
      // warning boxes open their own.
      TModalDialog modal(*this);
      chosen = prompter().runMenu(*menu, event->globalPos());
    }
    event->accept();
    // The test for a choice is needed: in a menu with only group items copy is null, and a
    // dismissed menu would otherwise compare equal to it. actionPossible() is asked after the menu
    // closed, as the state may have changed meanwhile.
    if (chosen && chosen == copy && actionPossible()) {
      const long result = copyChannel(channel);
      if (result != 0) {
        TModalDialog modal(*this);
        prompter().message(parent, TPrompter::Kind::Warning, componentName(),
                           tr("Copy operation failure code: %1.\n\n  %2")
                               .arg(result)
                               .arg(copyFailureText(result)));
      }
    } else if (chosen && chosen == paste && actionPossible()) {
      const long result = pasteChannel(channel);
      if (result == 0) {
        // Only a successful paste does this; a copy or a failed paste leaves the undo steps alone.
        killUndo();
      } else {
        const QString why = copyFailureText(result);
        TModalDialog modal(*this);
        prompter().message(parent, TPrompter::Kind::Warning, componentName(),
                           tr("Paste operation failure code: %1.\n\n  %2").arg(result).arg(why));
      }
    } else if (chosen && chosen == open) {
      editor_selectedChannel_helper2(channel);
    }
  }
  delete menu.data();  // unless it went with its parent meanwhile
  // A menu shown consumes the event: passed on, it would reach the window's filter again.
  return shownMenu || channel != -1;
}

bool TMemAPIBasic::doEventFilter(QObject* obj, QEvent* e, unsigned long flags) {
  // False lets the event go on to the object, true consumes it.
  if (!obj || !e || terminating()) return false;
  const QEvent::Type type = e->type();
  if (type == QEvent::ContextMenu) {
    auto* menuEvent = dynamic_cast<QContextMenuEvent*>(e);
    return menuEvent ? channelContextMenu(obj, menuEvent) : false;
  }
  // Only keys, the wheel and mouse buttons make checkpoints or defaults: every other event of a
  // bound widget (its paints, moves, resizes …) passes at once.
  if (type != QEvent::KeyPress && type != QEvent::Wheel && !isMouse(type)) return false;
  TMemProxy* control = obj->inherits("StateDisplayWidget") ? nullptr : dynamic_cast<TMemProxy*>(obj);
  auto* mouse = isMouse(type) ? dynamic_cast<QMouseEvent*>(e) : nullptr;
  // Only a mouse event can redirect to another proxy. The result may be null and is tested again
  // below.
  if (control && mouse) control = control->realMemoryProxy(mouse);
  // A control that is not ready or has no address is treated as no control, so its events pass
  // untouched.
  if (control && (!control->memAPIReady() || control->namedAddress().isEmpty())) control = nullptr;
  if (!control) return false;

  switch (type) {
    case QEvent::MouseButtonDblClick:
      return false;
    case QEvent::KeyPress:
    case QEvent::Wheel: {
      if (control->disabledUI()) return false;
      if (control == m_d->m_undoGroupProxy) {
        // A later step of the group: no checkpoint, the group lasts a little longer.
        if (m_d->m_undoGroupTimer)
          m_d->m_undoGroupTimer->start(QApplication::cursorFlashTime() / 2 + 1);
        return false;
      }
      // From here on, further keys or wheel steps on this control belong to the same group and
      // take the short way out above.
      m_d->m_undoGroupProxy = control;
      // Taken before the control sees the event; afterwards the old value would be lost.
      std::unique_ptr<QBuffer> before(save4undo(control, flags));
      // Accepted beforehand, so that isAccepted() below tells whether the handler refused the
      // event.
      e->accept();
      // Calling event() directly bypasses the event filters, so this filter is not entered a
      // second time by the call.
      const bool handled = obj->event(e) && e->isAccepted();
      if (!handled) return false;
      const std::unique_ptr<QBuffer> after(save4undo(control, flags));
      // Equal snapshots mean the step changed nothing, as with a key the control takes without
      // altering its value; no undo entry is made then.
      if (before && after && before->data() == after->data()) before.reset();
      if (before && control->isUndoEnable())
        (void)pushUndoObject(std::move(before), true, true, false);
      // The object has already had the event, so it must not be delivered again.
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      if (!mouse || control->disabledUI()) return false;
      const bool left = mouse->button() == Qt::LeftButton;
      const Qt::KeyboardModifiers mods = mouse->modifiers();
      if (left && (mods & Qt::ControlModifier) && control->numDefaultKind() > 0) {
        // The reset happens on the press alone; the matching release passes through.
        if (type == QEvent::MouseButtonRelease) return false;
        // 0 (the entry replaced an equal top) and 1 (filed) both leave the step undoable.
        if (control->isUndoEnable())
          (void)pushUndoObject(save4undo(control, flags), true, true, false);
        // The alternative needs a second kind of default. A control with only one gets its
        // ordinary default on Ctrl-Shift-click too.
        if ((mods & Qt::ShiftModifier) && control->numDefaultKind() > 1)
          control->reset2AltDefaults(0);
        else
          control->reset2defaults(0);
        // Consumed, so the control does not also treat the press as an ordinary click.
        return true;
      }
      // The snapshot of an ordinary left press is taken before the control handles it; returning
      // false then lets it do so.
      if (left && type == QEvent::MouseButtonPress && control->isUndoEnable())
        (void)pushUndoObject(save4undo(control, flags), true, true, false);
      return false;
    }
    default:
      return false;
  }
}
