// GLPK's static archive refers to libltdl for the table drivers of its
// modelling language (ODBC, MySQL), which this suite never uses: in a
// program linked statically these stand in for it, and every dynamic load
// fails at once.
extern "C" {

typedef void* lt_dlhandle;

int lt_dlinit(void) { return 1; }
int lt_dlexit(void) { return 0; }
lt_dlhandle lt_dlopen(const char*) { return nullptr; }
void* lt_dlsym(lt_dlhandle, const char*) { return nullptr; }
int lt_dlclose(lt_dlhandle) { return 1; }
const char* lt_dlerror(void) { return "no dynamic loading"; }

}  // extern "C"
