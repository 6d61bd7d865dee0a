page backdrop=rooms/room6 speaker=Name_Drovik term=Story_Dress_D7
  figure drovik7 angry x=-100 y=-180
  figure passerby smile x=145 y=-175 scale=0.8 flip
