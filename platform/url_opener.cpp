#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void OpenUrl(const QString& url) {
    // Only our own constant links come here; TolerantMode keeps "mailto:" and
    // "http://" forms as written.
    (void)QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

}  // namespace platform
