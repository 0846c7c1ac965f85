// Serves the page's own scheme: the embedded files, and the raw-body endpoint of `save_bytes`.
#include <libsoup/soup.h>

#include <memory>

#include "startup/asset_service.h"
#include "startup/host_window.h"
#include "startup/page_origin.h"

namespace inkharbor {
namespace {

void respond(WebKitURISchemeRequest* request, std::string body, const std::string& contentType,
             const std::optional<std::string>& csp) {
  GBytes* bytes = g_bytes_new(body.data(), body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  if (csp) soup_message_headers_append(headers, "Content-Security-Policy", csp->c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  // Setting the headers replaces all of them, the content type included, so it comes after.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_response_set_content_type(response, contentType.c_str());
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void refuse(WebKitURISchemeRequest* request, const char* why) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, why);
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void answerJson(WebKitURISchemeRequest* request, const Answer& answer) {
  nlohmann::json body =
      answer ? nlohmann::json{{"ok", answer.value()}} : nlohmann::json{{"error", answer.error()}};
  respond(request, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
          "application/json", std::nullopt);
}

// Reads a request body chunk by chunk on the main loop, giving up as soon as it is larger than
// a save may be, so an oversized body is never held in memory whole.
struct BodyReader {
  WebKitURISchemeRequest* request;
  GInputStream* stream;
  std::string data;
  std::function<void(BodyReader&, bool tooLarge)> done;

  static void start(std::unique_ptr<BodyReader> reader) { readNext(reader.release()); }

  static void readNext(BodyReader* reader) {
    g_input_stream_read_bytes_async(reader->stream, 256 * 1024, G_PRIORITY_DEFAULT, nullptr,
                                    onChunk, reader);
  }

  static void onChunk(GObject*, GAsyncResult* result, gpointer data) {
    auto* reader = static_cast<BodyReader*>(data);
    GError* error = nullptr;
    GBytes* chunk = g_input_stream_read_bytes_finish(reader->stream, result, &error);
    if (!chunk) {
      // A body that cannot be read is not saved in part.
      std::unique_ptr<BodyReader> owned(reader);
      answerJson(owned->request,
                 fail(error ? std::string(error->message) : "the body could not be read"));
      g_clear_error(&error);
      return;
    }
    gsize size = g_bytes_get_size(chunk);
    if (size > 0) {
      reader->data.append(static_cast<const char*>(g_bytes_get_data(chunk, nullptr)), size);
      g_bytes_unref(chunk);
      if (reader->data.size() <= kMaxSaveBytes) {
        readNext(reader);
        return;
      }
    } else {
      g_bytes_unref(chunk);
    }
    std::unique_ptr<BodyReader> owned(reader);
    owned->done(*owned, owned->data.size() > kMaxSaveBytes);
  }

  ~BodyReader() {
    g_object_unref(stream);
    g_object_unref(request);
  }
};

std::optional<std::string> headerValue(WebKitURISchemeRequest* request, const char* name) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const char* value = headers ? soup_message_headers_get_one(headers, name) : nullptr;
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

void HostWindow::onSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<HostWindow*>(data);
  if (webkit_uri_scheme_request_get_web_view(request) != self->view_) {
    refuse(request, "forbidden");
    return;
  }
  if (std::string_view(webkit_uri_scheme_request_get_path(request)) == kSaveBytesPath) {
    self->serveSaveBytes(request);
  } else {
    self->servePage(request);
  }
}

void HostWindow::servePage(WebKitURISchemeRequest* request) {
  Result<ServedAsset> asset = serveAsset(webkit_uri_scheme_request_get_path(request),
                                         findEmbeddedAsset, contentSecurityPolicy());
  if (!asset) {
    refuse(request, asset.error().c_str());
    return;
  }
  respond(request, std::move(asset.value().body), asset.value().contentType,
          asset.value().contentSecurityPolicy);
}

void HostWindow::serveSaveBytes(WebKitURISchemeRequest* request) {
  const char* pageUri = view_ ? webkit_web_view_get_uri(view_) : nullptr;
  std::optional<std::string> origin = headerValue(request, "Origin");
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  if (!pageUri || !isPageUri(pageUri) || (origin && *origin != kPageOrigin) || !method ||
      std::string_view(method) != "POST") {
    refuse(request, "forbidden");
    return;
  }
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (!stream) {
    Result<SaveBytesRequest> refused = readSaveBytesRequest(
        std::nullopt, [] { return std::string(); }, [](std::string_view) { return std::nullopt; });
    answerJson(request, fail(refused.error()));
    return;
  }
  auto reader = std::make_unique<BodyReader>(
      BodyReader{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), stream, {}, {}});
  reader->done = [this](BodyReader& body, bool tooLarge) {
    WebKitURISchemeRequest* owner = body.request;
    size_t size = tooLarge ? kMaxSaveBytes + 1 : body.data.size();
    Result<SaveBytesRequest> parsed = readSaveBytesRequest(
        size, [&] { return std::move(body.data); },
        [owner](std::string_view name) { return headerValue(owner, std::string(name).c_str()); });
    if (!parsed) {
      answerJson(owner, fail(parsed.error()));
      return;
    }
    g_object_ref(owner);
    saveBytes_(std::move(parsed).value(), [owner](Answer answer) {
      answerJson(owner, answer);
      g_object_unref(owner);
    });
  };
  BodyReader::start(std::move(reader));
}

}  // namespace inkharbor
