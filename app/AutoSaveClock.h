#pragma once
// The auto-save question's clock: the main window's timer ticks once a
// minute; every "Oto.Kayıt Süresi" ticks the question is due. A period of 0
// (or less) switches it off and counts nothing.

namespace varn {

class AutoSaveClock {
 public:
  // One minute has passed; true when the question is due now.
  bool Tick(int periodMinutes);
  int AutoSaveTicks() const { return ticks_; }

 private:
  int ticks_ = 0;
};

}  // namespace varn
