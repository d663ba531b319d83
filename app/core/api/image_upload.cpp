/*
 * Uploads an image as multipart form data with a single "file" part and a bearer token. The wait
 * is bounded by bounds_.upload, and a stalled reply is aborted. readUploadAnswer returns the "url"
 * string of a successful JSON answer. Anything else becomes ApiException, HttpClientError, or a
 * JSON error passed on.
 */
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/api/answer_decoding.h"
#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/api/api_texts.h"
#include "core/api/network_reply.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

QByteArray imageSubtype(const QString& filename) {
    // The extension after the last dot is lowercased: "a.JPG" gives jpeg, "x.tar.gz" and a name
    // without a dot give png.
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? filename.mid(dot + 1).toLower() : QString();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
        return "jpeg";
    }
    if (extension == QLatin1String("webp") || extension == QLatin1String("gif")) {
        return extension.toLatin1();
    }
    return "png";
}

// A quote or line break in the name would end the part's header early.
QByteArray quotedFilename(const QString& filename) {
    QByteArray name = filename.toUtf8();
    // Example: the name a"b is sent as "a%22b".
    name.replace("\"", "%22").replace("\r", "%0D").replace("\n", "%0A");
    return '"' + name + '"';
}

QHttpMultiPart* imageForm(const QByteArray& bytes, const QString& filename) {
    // The form has no parent yet; startUpload hands it to the reply.
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart file;
    file.setRawHeader("Content-Disposition",
                      "form-data; name=\"file\"; filename=" + quotedFilename(filename));
    file.setRawHeader("Content-Type", "image/" + imageSubtype(filename));
    file.setBody(bytes);
    form->append(file);
    return form;
}

QNetworkReply* startUpload(QNetworkAccessManager& http, const QUrl& url, const QString& token,
                           const QByteArray& bytes, const QString& filename) {
    QNetworkRequest request(url);
    // The multipart form supplies the Content-Type with its boundary, so none is set here.
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    QHttpMultiPart* form = imageForm(bytes, filename);
    QNetworkReply* reply = http.post(request, form);
    // The form must outlive the sending; as the reply's child it is deleted together with the
    // reply.
    form->setParent(reply);
    return reply;
}

QString readUploadAnswer(QNetworkReply& reply) {
    const std::optional<int> status = answeredStatus(reply);
    if (!status) {
        // A non-socket failure without a status throws HttpClientError, which passes by handlers
        // that catch only ApiException.
        if (isSocketFailure(reply)) {
            throw ApiException(api_texts::kNoConnection);
        }
        throw HttpClientError(reply.errorString().toStdString());
    }
    const bool success = *status >= 200 && *status <= 299;
    const QByteArray body = reply.readAll();
    // A failure answer that is not JSON (a proxy's page) still reports the failure.
    nlohmann::json data = nullptr;
    try {
        // AnswerEncodingError is not caught here, so invalid UTF-8 escapes for any status.
        data = decodeUploadAnswer(body);
    } catch (const nlohmann::json::parse_error&) {
        if (success) {
            throw;
        }
    }
    // A success without a string "url" still throws. For example, a 200 answer holding only a
    // message gives ApiException with that message and status 200.
    if (success && data.is_object()) {
        const auto url = data.find("url");
        if (url != data.end() && url->is_string()) {
            return QString::fromStdString(url->get<std::string>());
        }
    }
    throw ApiException(platformMessage(data).value_or(api_texts::kUploadFailed), status);
}

}  // namespace

QCoro::Task<QString> ApiClient::uploadImage(QString token, QString kind, QByteArray bytes,
                                            QString filename) {
    // kind is appended to the path as given.
    ReplyHandle reply(startUpload(http_, uri(u"/uploads/"_s + kind), token, bytes, filename));
    // The bound covers the whole exchange: a server that sends its head and then stalls would
    // otherwise keep the upload waiting for good.
    const bool finished = co_await finishedWithin(*reply, bounds_.upload);
    if (!finished) {
        reply.get()->abort();
        throw ApiException(api_texts::kUploadTimedOut);
    }
    co_return readUploadAnswer(*reply);
}

}  // namespace korvane
