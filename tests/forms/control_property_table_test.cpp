// The table a user control declares its properties in: the one path of a change, the
// bag read and written from the rows, and lookup by name. A small owner with two
// fields of one type shows whether a change reaches its own row and no other.
#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>
#include <limits>

#include "platform/forms/usercontrol/control_property_table.h"

namespace {

// The state the table's rows point into. The tests treat these starting values as the defaults: an
// unfit Level reads back as 3, and a changed-values write leaves out Level and Tint while they
// hold them.
struct Lamp {
  std::int32_t level = 3;
  std::int32_t spare = 0;  // same type as `level`: a change must not be taken for it
  gdi::OleColor tint = 0x8000000F;
  gdi::OleColor glow = 0;
};

enum class Step { Plain, Loud };

class LampControl {
 public:
  using Table = forms::ControlPropertyTable<LampControl, Lamp, Step>;
  // Chooses which of the two shared tables this instance uses, ChangedValues unless told
  // otherwise.
  explicit LampControl(Table::Writing writing = Table::Writing::ChangedValues) : writing_(writing) {}

  // The table finds the row from the member pointer alone, so two int32 fields must still lead to
  // different rows and different steps.
  void setLevel(std::int32_t v) { table().change(*this, &Lamp::level, v); }
  void setSpare(std::int32_t v) { table().change(*this, &Lamp::spare, v); }
  const Lamp& state() const { return lamp_; }
  // Both tables are built once and shared by every LampControl; the instance keeps only its choice
  // between them.
  const Table& table() const { return writing_ == Table::Writing::EveryValue ? everyValue() : changedValues(); }

  // One entry per change step, filled by applyChange and read by the tests.
  QStringList steps;

 private:
  // Called by the table with the row of a change. It logs the row's notice and appends "!" for a
  // Loud effect. For example, setLevel(9) logs "LV!", because Level has no notice and falls back
  // to its key.
  void applyChange(const Table::Row& row) {
    steps << QString::fromLatin1(row.notice) + (row.effect == Step::Loud ? QStringLiteral("!") : QString());
  }

  static Table make(Table::Writing writing) {
    namespace form = forms::value_forms;
    // The member pointer lets the table reach lamp_ from any LampControl. The row order here is
    // the order write() puts keys in the bag. Model is custom with only a getter: it can be read,
    // it refuses set, and it never appears in a written bag.
    return Table(&LampControl::lamp_, &LampControl::applyChange, writing,
                 {
                     Table::field("Level", &Lamp::level, form::int32(), {.key = "LV", .effect = Step::Loud}),
                     Table::field("Spare", &Lamp::spare, form::int32()),
                     Table::field("Tint", &Lamp::tint, form::colour(), {.notice = "TintChanged"}),
                     // Glows in its tint unless told otherwise.
                     Table::field("Glow", &Lamp::glow, form::colour(), {}, [](const LampControl&, const Lamp& l) {
                       // Computed from the state being read or written, so Glow's default follows
                       // whatever Tint holds at that moment.
                       return l.tint;
                     }),
                     Table::custom("Model", {.get = [](const LampControl&) { return QVariant(QStringLiteral("L1")); }}),
                 });
  }
  // A function-local static: built on the first call, then returned by reference for the rest of
  // the program.
  static const Table& changedValues() {
    static const Table t = make(Table::Writing::ChangedValues);
    return t;
  }
  static const Table& everyValue() {
    static const Table t = make(Table::Writing::EveryValue);
    return t;
  }

  Table::Writing writing_;
  Lamp lamp_;
};

// The keys a bag holds, in the order they were written.
QString keysOf(const forms::PropertyBag& bag) {
  QStringList keys;
  for (const auto& entry : bag.entries()) keys << entry.first;
  return keys.join(u',');
}

TEST(ControlPropertyTable, AChangeTakesTheStepOfItsOwnRowOnce) {
  LampControl lamp;
  // Spare is changed first, so a mix-up between the two int32 rows would show as a wrong or extra
  // step.
  lamp.setSpare(7);
  lamp.setLevel(9);
  EXPECT_EQ(lamp.state().spare, 7);
  EXPECT_EQ(lamp.state().level, 9);
  EXPECT_EQ(lamp.steps, (QStringList{"Spare", "LV!"})) << "announced under the key unless a notice is given";
}

TEST(ControlPropertyTable, ByNameInAnyCaseAndOnlyWhatFits) {
  LampControl lamp;
  EXPECT_TRUE(lamp.table().set(lamp, "tInT", "0x00123456"));
  EXPECT_EQ(lamp.state().tint, 0x00123456u);
  EXPECT_EQ(lamp.table().get(lamp, "TINT").toUInt(), 0x00123456u);
  EXPECT_EQ(lamp.steps, QStringList{"TintChanged"});

  struct Refused { const char* name; QVariant value; };
  // 1LL << 40 is 1099511627776, beyond int32. Wrapping it to 32 bits would give 0; it is refused
  // instead. Model has no setter and NoSuch has no row.
  for (const Refused& r : {Refused{"Level", "abc"}, Refused{"Level", 1LL << 40}, Refused{"Model", "L2"},
                           Refused{"NoSuch", 1}}) {
    EXPECT_FALSE(lamp.table().set(lamp, r.name, r.value)) << r.name;
  }
  EXPECT_EQ(lamp.state().level, 3);
  EXPECT_EQ(lamp.steps, QStringList{"TintChanged"}) << "a refused value takes no step";
  // A row without a setter still answers get, in any case of its name.
  EXPECT_EQ(lamp.table().get(lamp, "model").toString(), "L1");
  EXPECT_FALSE(lamp.table().get(lamp, "NoSuch").isValid());
}

TEST(ControlPropertyTable, KeysComeFromTheRows) {
  LampControl lamp;
  // keyOf matches names in any case and gives the row's key, or the name when the row has no key
  // of its own.
  EXPECT_EQ(lamp.table().keyOf("level"), "LV");
  EXPECT_EQ(lamp.table().keyOf("Tint"), "Tint");
  EXPECT_EQ(lamp.table().keyOf("LV"), "LV") << "a key comes back as given";
  EXPECT_EQ(lamp.table().keyOf("Model"), "Model") << "a property not kept in the bag has no key";
}

TEST(ControlPropertyTable, WritingKeepsRowOrderAndSkipsDefaultsWhereAsked) {
  LampControl changed;
  changed.setSpare(1);
  forms::PropertyBag some;
  // Only Spare differs from its default. Glow is 0 while its default follows Tint, so it is
  // written too.
  changed.table().write(changed, some);
  EXPECT_EQ(keysOf(some), "Spare,Glow") << "a glow other than the tint is no default";

  LampControl every(LampControl::Table::Writing::EveryValue);
  forms::PropertyBag all;
  every.table().write(every, all);
  EXPECT_EQ(keysOf(all), "LV,Spare,Tint,Glow");
  EXPECT_EQ(all.read("Tint", {}).typeId(), QMetaType::UInt) << "a desktop colour is kept unsigned";
  EXPECT_EQ(all.read("Glow", {}).typeId(), QMetaType::Int) << "a plain colour is kept signed";
}

TEST(ControlPropertyTable, ReadingTakesDefaultsForMissingAndUnfitValues) {
  forms::PropertyBag bag;
  // The key is given in lower case. Reading is expected to find it for the row keyed "LV" and
  // refuse its text.
  bag.set("lv", "not a number");
  bag.set("Tint", 0x00ABCDEF);
  LampControl lamp;
  // Level is first moved off its default, so the test can see reading put it back to 3.
  lamp.setLevel(5);
  lamp.steps.clear();
  lamp.table().read(lamp, bag);
  EXPECT_EQ(lamp.state().level, 3) << "a value that does not fit reads as the default";
  EXPECT_EQ(lamp.state().tint, 0x00ABCDEFu);
  EXPECT_EQ(lamp.state().glow, 0x00ABCDEFu) << "a default may follow a value read before it";
  EXPECT_TRUE(lamp.steps.isEmpty()) << "reading takes no change steps";
}

TEST(ValueForms, PinnedIntegersReachASetterAsTooLargeNotWrapped) {
  // 1LL << 40 is pinned to the int32 maximum 2147483647, and its negative to the minimum. A
  // numeric string is converted; other text gives no value.
  EXPECT_EQ(forms::toInt32Pinned(QVariant(1LL << 40)), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(forms::toInt32Pinned(QVariant(-(1LL << 40))), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(forms::toInt32Pinned(QVariant("70000")), 70000);
  EXPECT_FALSE(forms::toInt32Pinned(QVariant("many")).has_value());
}

}  // namespace
