#include "network_reply.h"

namespace korvane {

ReplyHandle::~ReplyHandle() {
    reply_->deleteLater();
}

std::optional<int> answeredStatus(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return std::nullopt;
    }
    const QNetworkReply::NetworkError error = reply.error();
    // Network-layer and proxy errors, and a malformed answer, mean the body did not arrive whole.
    const bool belowHttp =
        (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
        error == QNetworkReply::ProtocolFailure;
    if (belowHttp) {
        return std::nullopt;
    }
    return status.toInt();
}

bool isSocketFailure(const QNetworkReply& reply) {
    switch (reply.error()) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return true;
        default:
            return false;
    }
}

}  // namespace korvane
