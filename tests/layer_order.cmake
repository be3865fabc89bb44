# The folders of src/, lowest first: each includes only the folders before it.
set(order runtime io image values language rules world parser actions story debug)
