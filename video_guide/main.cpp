// tlvexp, the guided-video player the main program starts for its help buttons.
#include "platform/Guard.h"
#include "video_guide/TalvoAnlatim.h"

int main(int argc, char** argv)
{
    // the GStreamer backend, unless the caller chose another
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    talvo::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tlvexp"));
    tlvexp::TFTalvoAnlatim w;
    w.show();
    // the first activation plays; a desktop without a window manager would give none
    w.activateWindow();
    return QApplication::exec();
}
