#pragma once
// What the general invoice form tells the cash documents started while it is open: its box
// "chb_drm3" asks for status "3". The cash forms find the open form through the screen
// registry and read it through this interface.
namespace talvo {

class SerbestFaturaDurum {
public:
    virtual ~SerbestFaturaDurum() = default;
    virtual bool drm3Isaretli() const = 0;
};

} // namespace talvo
