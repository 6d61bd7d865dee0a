#include <cmath>

#include "platform/probe.h"

namespace drovik {
namespace {

using Stores = Bare;

TEST_F(Stores, AnotherTypeOrNaNReadsAsTheFallback) {
  SeedPlain("text", std::string("7"));
  SeedPlain("nan", std::nanf(""));
  SeedSecond("real", 2.5);
  StartEmpty();
  EXPECT_EQ(PlainStore().GetInt("text", -1), -1);
  EXPECT_EQ(PlainStore().GetFloat("nan", 3), 3);
  EXPECT_EQ(SecondStore().GetFloat("real", -1), -1);
  EXPECT_EQ(SecondStore().GetDouble("real"), 2.5);
  EXPECT_FALSE(PlainStore().Has("real"));
}

TEST_F(Stores, AFlushCommitsBothStoresAtMostTwiceASecond) {
  SeedPlain("old", 1);
  StartEmpty();
  SecondStore().SetBool("flag", true);
  PlainStore().Delete("old");
  Wait(2);
  EXPECT_EQ(storage.commits, 0);

  for (int frame = 0; frame < 120; ++frame) {
    PlainStore().SetInt("frame", frame);
    PlainStore().Flush();
    Frames(1);
  }
  EXPECT_EQ(storage.commits, 4);
  Wait(0.5);
  const decltype(storage.values) expected{{{StoreId::Plain, "frame"}, 119},
                                          {{StoreId::Second, "flag"}, true}};
  EXPECT_EQ(storage.values, expected);

  PlainStore().SetInt("frame", 119);
  PlainStore().Flush();
  Wait(1);
  EXPECT_EQ(storage.commits, 5) << "an unchanged value needs no commit";
}

TEST_F(Stores, TheBackgroundAndQuittingCommitAtOnce) {
  StartEmpty();
  PlainStore().SetInt("a", 1);
  player().engine().GoToBackground();
  EXPECT_EQ(storage.values.size(), 1U);
  PlainStore().SetInt("b", 2);
  Restart();
  EXPECT_EQ(PlainStore().GetInt("b"), 2);
}

TEST_F(Stores, AFailedCommitIsRetriedAndToldOnce) {
  StartEmpty();
  storage.failing = true;
  PlainStore().SetInt("a", 1);
  PlainStore().Flush();
  Wait(3);
  EXPECT_EQ(TakeStorageNotice(), StorageNotice::CommitFailed);
  EXPECT_EQ(TakeStorageNotice(), std::nullopt);
  storage.failing = false;
  Wait(0.5);
  EXPECT_EQ(storage.values.size(), 1U);
}

}  // namespace
}  // namespace drovik
