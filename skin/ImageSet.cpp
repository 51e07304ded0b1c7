#include "ImageSet.h"

namespace plimor {

SkinImageSet SkinImageSet::builtin() {
    // Filled in once the built-in images and the BMP reader are in place.
    return SkinImageSet{};
}

}  // namespace plimor
