// The ground character art is made and drawn for: dark ink on a light ground
// (paper, the default), or light ink on a dark one (a dark terminal), where
// dense units stand for bright parts of the picture.
#pragma once

namespace mozaikan {

enum class Background { Light, Dark };

}  // namespace mozaikan
