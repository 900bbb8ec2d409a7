// The client program's state record.
#include "keyboard/client/ClientApp_win.h"

#include "keyboard/client/ChoiceListWindow_win.h"
#include "keyboard/client/WindowEffects_win.h"
#include "platform/shell/HandheldScreen_win.h"

namespace zendra {

ClientApp& App() {
  static ClientApp app;
  if (!app.effects) app.effects = std::make_unique<WindowEffects>(app);
  return app;
}

// A stored size the screen cannot hold shows as the largest that fits. The installation
// directory is read again at the next paint.
void LoadClientSettings(ClientApp& app) {
  LoadKeyboardSettings(app.store, app.settings);
  app.layoutSettings = LayoutSettingsFrom(app.settings);
  app.layoutSettings.keyboardSize = SizeInUse(HandheldScreenWidth(), app.layoutSettings.keyboardSize);
  app.penSettings = PenSettingsFrom(app.settings);
  app.pictures.ForgetInstallDir();
}

KeyOutput OutputOf(ClientApp& app) {
  return KeyOutput{app.keys, app.output, *app.effects};
}

PenContext PenContextOf(ClientApp& app, KeyOutput& out) {
  UpdateChoiceMetrics(app.metrics, app.listWindow, app.sensorWindow);
  return PenContext{app.pen, app.layouts, app.layoutSettings, app.penSettings, app.list, app.slides, app.metrics, out};
}

}  // namespace zendra
