// The movie widget: its list of movies, rebuilt only when the list or the prefix changes, the
// movie shown, and the speed kept across rebuilds.
#include <widgets/movie_widget.h>

#include <QMovie>

#include <gtest/gtest.h>

namespace {

// Collects the movies as pointers, so comparing two of these lists compares identity: equal lists
// mean that no movie object was replaced in between.
std::vector<QMovie*> moviesOf(const CMovieWidget& w) {
  std::vector<QMovie*> out;
  for (int i = 0; i < w.movieCount(); ++i) out.push_back(w.movieAt(i));
  return out;
}

TEST(MovieWidget, BuildsOneMoviePerNameUnderThePrefix) {
  CMovieWidget w;
  EXPECT_EQ(w.sizeHint(), QSize(530, 37));
  EXPECT_EQ(w.currentMovie(), -1);
  w.setPathPrefix(QStringLiteral("/reels/"));
  // Empty parts between and around the semicolons are dropped, leaving two names. The prefix is
  // joined to each name as it stands, so it has to bring its own trailing slash.
  w.setImageFileNameList(QStringLiteral(";stop.gif;;turn.gif;"));
  EXPECT_EQ(w.imageFileNameList(), QStringLiteral("stop.gif;turn.gif"));
  ASSERT_EQ(w.movieCount(), 2);
  EXPECT_EQ(w.movieAt(0)->fileName(), QStringLiteral("/reels/stop.gif"));
  EXPECT_EQ(w.movieAt(1)->fileName(), QStringLiteral("/reels/turn.gif"));
  EXPECT_EQ(w.movie(), nullptr) << "none current yet";
  w.init();
  EXPECT_EQ(w.currentMovie(), 0);
  EXPECT_EQ(w.movie(), w.movieAt(0));
  // True selects index 1 and false index 0.
  w.toggleMovie(true);
  EXPECT_EQ(w.movie(), w.movieAt(1));
  w.toggleMovie(false);
  EXPECT_EQ(w.movie(), w.movieAt(0));
}

TEST(MovieWidget, TheSameListOrPrefixRebuildsNothing) {
  CMovieWidget w;
  w.setImageFileNameList(QStringLiteral("a.gif;b.gif"));
  const auto built = moviesOf(w);
  w.setImageFileNameList(QStringLiteral("a.gif;b.gif"));
  w.setPathPrefix(QString());
  EXPECT_EQ(moviesOf(w), built);
  // The list is not set again here: the widget rebuilds from the names it kept.
  w.setPathPrefix(QStringLiteral("x/"));
  EXPECT_EQ(w.movieAt(0)->fileName(), QStringLiteral("x/a.gif")) << "a new prefix rebuilds";
  w.setImageFileNameList(QStringLiteral("c.gif"));
  EXPECT_EQ(w.movieCount(), 1);
}

TEST(MovieWidget, AnIndexAtOrPastTheEndIsIgnoredANegativeOneShowsNothing) {
  CMovieWidget w;
  w.setImageFileNameList(QStringLiteral("a.gif;b.gif"));
  w.setCurrentMovie(1);
  // With two movies, 2 is the first index past the end, 5 lies well beyond it, and 1 selects the
  // current movie again.
  for (int index : {2, 5, 1}) {
    w.setCurrentMovie(index);
    EXPECT_EQ(w.currentMovie(), 1) << index;
    EXPECT_EQ(w.movie(), w.movieAt(1)) << index;
  }
  w.setCurrentMovie(-1);
  EXPECT_EQ(w.currentMovie(), -1);
  w.setImageFileNameList(QStringLiteral("c.gif"));
  EXPECT_EQ(w.movie(), nullptr) << "a rebuild restarts no movie for a negative index";
}

TEST(MovieWidget, TheSpeedIsKeptAcrossRebuilds) {
  CMovieWidget w;
  w.setImageFileNameList(QStringLiteral("a.gif;b.gif"));
  w.playBackSpeed(false);
  for (QMovie* m : moviesOf(w)) EXPECT_EQ(m->speed(), 50);
  // The new list is longer than the old one, so the third movie has no predecessor to take its
  // speed from; the widget itself has to remember the setting. QMovie speeds are percentages, 50
  // being half speed.
  w.setImageFileNameList(QStringLiteral("c.gif;d.gif;e.gif"));
  ASSERT_EQ(w.movieCount(), 3);
  for (QMovie* m : moviesOf(w)) EXPECT_EQ(m->speed(), 50) << "built after the change";
  w.playBackSpeed(true);
  for (QMovie* m : moviesOf(w)) EXPECT_EQ(m->speed(), 100);
}

}  // namespace
