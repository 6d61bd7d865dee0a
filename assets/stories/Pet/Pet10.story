page backdrop=rooms/room11 speaker=Name_Drovik term=Story_Pet_Pet10
  figure drovik1 worried x=-70 y=-180
  prop pets/pet10 x=150 y=-100 scale=0.9 flip
