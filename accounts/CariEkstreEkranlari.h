#pragma once

namespace talvo {

// The two statements under their class names ("TFCariEkstre", "TFCariHareketDetay").
void registerCariEkstreScreens();

} // namespace talvo
