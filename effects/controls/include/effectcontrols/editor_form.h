// The form of a dedicated effect editor: what every editor of one effect type (the phasers, the
// auto doppler, the field rotation, the compressors, the vintage EQ, the tape deck, the room
// effect) does the same way. An editor is a TEffectEditorForm made from its form spec: a table of
// widget rows (<widgets/form_builder.h>, with the effect controls of this folder as classes), the
// named addresses its controls are bound by, its dial and indicator pairs and its value-text
// functions. What an editor adds to the pattern it does in its own constructor, once the base has
// built the form.
//
// Life of a form (the memory API's window commands carry it out):
// - constructed: object name (the class name unless one is given), the form font, every widget
//   of the table, the captions drawn on the backdrop's picture, languageChange() (caption and
//   named addresses through tr()), the size (the
//   design size, or the minimum size hint where that is larger), the dial and indicator pairs
//   (five connections each), then init(): no memory API, the window hints kFormHints, static
//   contents, the size fixed, the lookup and setup functions installed;
// - bound: the window command assigns every bound control to the edited unit's channel;
// - postInitialize(api): takes the memory API (once; the same API again does nothing), connects
//   its effectLoaded() to effectChanged(), reads the unit (selectedEffectUnit(), which the window
//   command points at the unit it opens) and makes the notifiers of the unit's effect type and
//   utility flag, which call effectChanged() from then on, on the GUI thread;
// - effectChanged(): without a memory API nothing; off the GUI thread it only posts the custom
//   event kEffectChangedEvent to the form, which calls it again on the GUI thread; an explicitly
//   hidden form changes nothing; else the unit's type and utility decide: another type (by its
//   low 8 bits) closes the form (deleteLater, its workspace frame with it), utility 0 greys it (a
//   cover with a paled picture of the form over it, the other children hidden; greying a greyed
//   form does nothing), otherwise it is shown normally.
// The property effectUnitId answers the unit (-1 before postInitialize), by which the window
// commands find a unit's open editor again.
//
// Threads: GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <memapi/editor_windows.h>

#include <widgets/form_builder.h>

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <span>

class TMemAPIBasic;

namespace effectcontrols {

// Value-text functions, plain functions an editor installs on its indicators and edit fields.
// A lookup function fills text for value and answers true, or answers false and leaves text as
// it was (the control then shows the number in its own format). A setup function reads a typed
// text into value and answers true, or answers false for a text that is no number.
using LookupFunc = bool (*)(QString& text, int value);
using SetupFunc = bool (*)(QString& typed, int& value);

// The table reader of the editors' lookup functions: false (text unchanged) for a null table or
// a value outside 0..count - 1; otherwise text = the entry, an entry of exactly 4 characters with
// a blank before it, so that the numbers of a table stand 5 characters wide.
bool paddedTableText(QString& text, int value, const char* const* table, int count);

// A control and the named address languageChange gives it.
struct TFormAddress {
  const char* widget;
  const char* address;
};
// A knob and the indicator that shows its value.
struct TDialPair {
  const char* dial;
  const char* indicator;
};
// The lookup function of an indicator.
struct TIndicatorLookup {
  const char* indicator;
  LookupFunc lookup;
};
// The functions of an edit field (either may be null).
struct TEditFunctions {
  const char* edit;
  LookupFunc lookup;
  SetupFunc setup;
};

// A caption the form draws on its backdrop: the text (untranslated) centred in place (form
// coordinates), in the form font. The backdrop's picture carries no marks of the controls; the
// captions that name them are the form's.
struct TFormCaption {
  const char* text;
  QRect place;
};

// One editor's form as data.
struct TEditorFormSpec {
  const char* className;  // the object name without one given, and the context of tr()
  const char* caption;    // the window's caption, untranslated
  int ownEffectType;      // the unit's kEffectType (low 8 bits) the editor is made for
  QSize designSize;
  std::span<const widgets::FormRow> rows;
  std::span<const TFormAddress> addresses;
  std::span<const TDialPair> pairs = {};
  std::span<const TIndicatorLookup> lookups = {};
  std::span<const TEditFunctions> edits = {};
  // The widget whose background picture is the window's (at the form's origin), and the
  // captions drawn on it.
  const char* backdrop = nullptr;
  std::span<const TFormCaption> captions = {};
  // The editor's own widget classes, added to the builder's before the rows are made.
  void (*addClasses)(widgets::FormBuilder& builder) = nullptr;
};

class TEffectEditorForm : public QWidget, public IEditorWindow {
  Q_OBJECT
  Q_PROPERTY(int effectUnitId READ effectUnitId)

 public:
  // The custom event of an effect change learnt off the GUI thread: the type asked for, and the
  // type registered (that one, unless another part of the program took it first).
  static constexpr int kEffectChangedEvent = 1500;
  static QEvent::Type effectChangedEventType();
  // The hints init() adds: above other windows and without a frame of its own while the form is
  // a window (the window commands take the first away again).
  static constexpr Qt::WindowFlags kFormHints = Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint;
  static constexpr char kFormFont[] = "Meridane Dot Font 1";
  static constexpr int kFormFontSize = 8;
  static constexpr QRgb kCaptionColour = 0xFFD2DAE6;

  TEffectEditorForm(const TEditorFormSpec& spec, QWidget* parent, const char* name,
                    Qt::WindowFlags flags);
  ~TEffectEditorForm() override;

  const TEditorFormSpec& spec() const { return m_spec; }
  TMemAPIBasic* memAPI() const { return api; }
  // The edited unit; -1 before postInitialize.
  int effectUnitId() const { return unit; }
  // Whether the cover greys the form.
  bool greyed() const;

  // A widget of the form by object name; null for a name the form has not.
  QWidget* widget(const QString& name) const { return m_widgets.value(name).data(); }
  template <typename T>
  T* widgetAs(const char* name) const {
    return qobject_cast<T*>(widget(QString::fromLatin1(name)));
  }
  // What the form's tables asked that could not be done (empty when all is well).
  const QStringList& buildProblems() const { return m_buildProblems; }

  void postInitialize(TMemAPIBasic& memAPI) override;

 public Q_SLOTS:
  virtual void effectChanged();
  virtual void effectTypeChanged(int);
  virtual void effectUtilityChanged(int);

 protected Q_SLOTS:
  // The caption and the named addresses, through tr().
  virtual void languageChange();

 protected:
  bool event(QEvent* e) override;
  // Wires a knob to its indicator: pressed and released to the alternative display, the value to
  // the indicator's value, entering and leaving to the absolute display. False (nothing wired)
  // when either lacks its half.
  static bool pairDialWithIndicator(QObject* dial, QObject* indicator);
  void addBuildProblem(const QString& problem) { m_buildProblems << problem; }
  QString translated(const char* text) const;

  TMemAPIBasic* api = nullptr;
  int unit = -1;

 private:
  void init();
  void drawCaptions();

  const TEditorFormSpec& m_spec;
  QHash<QString, QPointer<QWidget>> m_widgets;
  QStringList m_buildProblems;
};

// Adds the effect controls (the knobs, the indicator, the edit fields, the buttons and switches,
// the faders, the digit display, the combo box and the surround panel) to a form builder's
// classes.
void addEffectControlClasses(widgets::FormBuilder& builder);

}  // namespace effectcontrols
