// Serves the page's own scheme: the embedded files, and the raw-body endpoint of `save_bytes`.
#include <libsoup/soup.h>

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
  // The type goes into the header map as well: without it the page's fetches see no
  // Content-Type, and stylesheets are refused under nosniff.
  soup_message_headers_append(headers, "Content-Type", contentType.c_str());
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
  JsonValue body =
      answer ? JsonValue{{"ok", answer.value()}} : JsonValue{{"error", answer.error()}};
  respond(request, body.dump(-1, ' ', false, JsonValue::error_handler_t::replace),
          "application/json", std::nullopt);
}

// Reads a request body in chunks, stopping as soon as it is larger than a save may be, so an
// oversized body is never held in memory whole. The body of a request to the page's own scheme
// is already in memory, so reading it does not block the main thread.
Result<std::string> readBody(GInputStream* stream) {
  std::string body;
  std::string chunk(256 * 1024, '\0');
  while (body.size() <= kMaxSaveBytes) {
    GError* error = nullptr;
    gssize read = g_input_stream_read(stream, chunk.data(), chunk.size(), nullptr, &error);
    if (read < 0) {
      std::string why = error ? error->message : "the body could not be read";
      g_clear_error(&error);
      return fail(why);
    }
    if (read == 0) break;
    body.append(chunk.data(), static_cast<size_t>(read));
  }
  return body;
}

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
  std::optional<Result<std::string>> body;
  if (stream) {
    body = readBody(stream);
    g_object_unref(stream);
  }
  if (body && !body->ok()) {
    // A body that cannot be read is not saved in part.
    answerJson(request, fail(body->error()));
    return;
  }
  std::optional<size_t> size;
  if (body) size = body->value().size();
  Result<SaveBytesRequest> parsed = readSaveBytesRequest(
      size, [&] { return std::move(*body).value(); },
      [request](std::string_view name) { return headerValue(request, std::string(name).c_str()); });
  if (!parsed) {
    answerJson(request, fail(parsed.error()));
    return;
  }
  g_object_ref(request);
  saveBytes_(std::move(parsed).value(), [request](Answer answer) {
    answerJson(request, answer);
    g_object_unref(request);
  });
}

}  // namespace inkharbor
