/*
 * Shows one animation of a semicolon-separated list in a label. A new list or path prefix rebuilds
 * all movies, and choosing another index restarts that movie from its first frame.
 */
#include <widgets/movie_widget.h>

#include <QMovie>

CMovieWidget::CMovieWidget(QWidget* parent, const char* name) : QLabel(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
}

CMovieWidget::~CMovieWidget() {
  // The label lets go of the movie it shows before the movies go.
  setMovie(nullptr);
}

QMovie* CMovieWidget::movieAt(int index) const {
  return index >= 0 && index < movieCount() ? m_movies[static_cast<size_t>(index)].get() : nullptr;
}

void CMovieWidget::init() {
  setCurrentMovie(0);
}

void CMovieWidget::setImageFileNameList(const QString& list) {
  if (list == imageFileNameList()) return;
  m_names = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  rebuild();
}

void CMovieWidget::setPathPrefix(const QString& prefix) {
  if (prefix == m_pathPrefix) return;
  m_pathPrefix = prefix;
  rebuild();
}

void CMovieWidget::setCurrentMovie(int index) {
  // An index past the list is ignored, so toggleMovie(true) changes nothing with a single movie.
  if (index == m_current || index >= movieCount()) return;
  m_current = index;
  restart();
}

void CMovieWidget::toggleMovie(bool on) {
  setCurrentMovie(on ? 1 : 0);
}

void CMovieWidget::playBackSpeed(bool normal) {
  m_speed = normal ? kNormalSpeed : kSlowSpeed;
  for (const auto& movie : m_movies) movie->setSpeed(m_speed);
}

void CMovieWidget::rebuild() {
  setMovie(nullptr);
  m_movies.clear();
  for (const QString& name : m_names) {
    auto movie = std::make_unique<QMovie>(m_pathPrefix + name);
    // New movies take over the speed last chosen by playBackSpeed().
    movie->setSpeed(m_speed);
    m_movies.push_back(std::move(movie));
  }
  restart();
}

void CMovieWidget::restart() {
  QMovie* movie = movieAt(m_current);
  // After a rebuild with a shorter list m_current may lie past its end; the label then stays
  // empty.
  if (!movie) return;
  movie->stop();
  movie->jumpToFrame(0);
  movie->start();
  setMovie(movie);
  adjustSize();
}
