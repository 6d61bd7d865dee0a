page backdrop=rooms/room11 speaker=Name_Drovik term=Story_BG_BG11
  figure drovik1 shocked x=-60 y=-240 scale=1.3
  prop pets/pet5 x=150 y=-170 scale=0.9 flip
