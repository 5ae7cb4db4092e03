// Placeholder until the main frame defines the shared scan number: the
// catalog file reads and writes it as section "CODE:95".
int g_scanCounter = -1;
