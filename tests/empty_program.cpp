// A C++ program that does nothing, built as the tool is: under a resource limit at which it
// starts, the tool has to start too (hostile_environment_test.cpp).
int main() { return 0; }
