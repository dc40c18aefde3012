// Which effect units can run at the current sampling rate: row 0 serves 44.1 and 48 kHz, row 1
// serves 88.2 and 96 kHz; a unit whose byte is 255 is not available at that rate.
#include <memory/effect_types.h>

namespace mem {

const uint8_t fx_DspAsgnFeldra[2][kFxUnitCount] = {
    {0, 1, 0, 1},
    {0, 1, 255, 255},
};

}  // namespace mem
