// Identifiers of the template dialog tests' resources.
#pragma once

#define IDD_TEMPLATE_TEST 300
#define IDD_TEMPLATE_MISSING 301
