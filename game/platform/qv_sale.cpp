#include "game/platform/qv_sale.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/settings.h"
#include "game/platform/qv_interface.h"

veld::Handle<QV_Sale> QV_Sale::current;
long QV_Sale::ConnectTimeoutMs = 5000;
long QV_Sale::TotalTimeoutMs = 15000;

namespace {

std::optional<MoreGames>& runCatalogue() {
  static std::optional<MoreGames> c;
  return c;
}

void append(QV_Interface& qv, const MoreGames& g) {
  qv.linkApp.insert(qv.linkApp.end(), g.linkApp.begin(), g.linkApp.end());
  qv.linkIcon.insert(qv.linkIcon.end(), g.linkIcon.begin(), g.linkIcon.end());
  if (g.PushEnable == 1) {
    qv.PushEnable = 1;
    qv.nameAppPush = g.nameAppPush;
    qv.linkAppPush = g.linkAppPush;
    qv.linkIconPush = g.linkIconPush;
  }
}

}  // namespace

const std::optional<MoreGames>& QV_Sale::RunCatalogue() { return runCatalogue(); }
void QV_Sale::ForgetRunCatalogue() { runCatalogue().reset(); }

std::string QV_Sale::CatalogueUrl(const std::string& base) {
  if (base.empty()) return {};
  std::string b = base;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b + kCataloguePath;
}

void QV_Sale::onCreate() {
  if (current) {
    veld::runtime().destroyNow(object());
    return;
  }
  current = this;
}

void QV_Sale::onFirstFrame() {
  veld::log::info("QV_Sale: loading the more-games catalogue");
  LoadXML();
}

void QV_Sale::LoadXML() {
  IdGame = kAppId;
  if (runCatalogue()) {
    // Read earlier in this run: the facades took it at their creation.
    if (QV_Interface* qv = QV_Interface::Current.get()) qv->RandomIconMoregame();
    return;
  }
  const std::string url = CatalogueUrl(veld::settings().catalogueBase);
  if (url.empty()) {
    veld::log::info("don't load!");
    return;
  }
  veld::HttpRequest req;
  req.url = url;
  req.maxBytes = kMaxCatalogueBytes;
  req.connectTimeoutMs = ConnectTimeoutMs;
  req.totalTimeoutMs = TotalTimeoutMs;
  loading = true;
  veld::httpClient().get(std::move(req), [self = veld::Handle<QV_Sale>(this)](const veld::HttpResult& r) {
    QV_Sale* sale = self.get();
    if (!sale) return;
    sale->loading = false;
    if (!r.ok) {
      veld::log::warning("QV_Sale: catalogue download failed: " + r.error);
      veld::log::info("don't load!");
      return;
    }
    sale->read(r.body);
  });
}

void QV_Sale::read(const std::string& body) {
  if (body.empty() || body == "Page not found") {
    veld::log::info("don't load!");
    return;
  }
  MoreGames games;
  const CatalogueRead result = readCatalogue(body, IdGame, games);
  runCatalogue() = games;
  QV_Interface* qv = QV_Interface::Current.get();
  if (qv) append(*qv, games);
  if (!result.complete) {
    veld::log::warning("QV_Sale: catalogue read stopped: " + result.error);
    return;
  }
  if (qv) qv->RandomIconMoregame();
}

void OnEnableMoregame::onEnable() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->RandomIconMoregame();
}
