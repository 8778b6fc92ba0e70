// Does nothing and returns zero when it reaches its end.
int main(){}
