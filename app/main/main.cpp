#include "app/zonero_app.h"

wxIMPLEMENT_APP(CZoneroApp);
