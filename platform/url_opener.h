#pragma once

#include <QString>

namespace platform {

// Hands a URL to the desktop's default handler (browser, mail program). The
// result is ignored: a link that cannot be opened simply does nothing.
void OpenUrl(const QString& url);

}  // namespace platform
