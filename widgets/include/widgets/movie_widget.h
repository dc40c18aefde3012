// CMovieWidget: a label that plays one of a list of animations (a turning or a stopped tape
// reel, for instance). The animations are the files of imageFileNameList (";"-separated, empty
// parts left out) under pathPrefix, one movie each, owned by the widget; the window that owns it
// picks the one shown (setCurrentMovie, toggleMovie) and their speed (playBackSpeed: 100 or 50
// percent, kept for movies built later). Setting the same list or prefix again builds nothing.
// Not bound to any console parameter. GUI thread only.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QMovie;

class CMovieWidget : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString imageFileNameList READ imageFileNameList WRITE setImageFileNameList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)

 public:
  static constexpr int kNormalSpeed = 100;
  static constexpr int kSlowSpeed = 50;

  explicit CMovieWidget(QWidget* parent = nullptr, const char* name = nullptr);
  ~CMovieWidget() override;

  QSize sizeHint() const override { return {530, 37}; }

  int currentMovie() const { return m_current; }
  int speed() const { return m_speed; }
  int movieCount() const { return static_cast<int>(m_movies.size()); }
  // The movie at index, or null.
  QMovie* movieAt(int index) const;

  // setCurrentMovie(0).
  void init();

 public Q_SLOTS:
  QString imageFileNameList() const { return m_names.join(QLatin1Char(';')); }
  QString pathPrefix() const { return m_pathPrefix; }
  void setImageFileNameList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void setCurrentMovie(int index);
  void toggleMovie(bool on);
  void playBackSpeed(bool normal);

 private:
  void rebuild();
  void restart();

  QStringList m_names;
  QString m_pathPrefix;
  std::vector<std::unique_ptr<QMovie>> m_movies;
  int m_current = -1;
  int m_speed = kNormalSpeed;
};
