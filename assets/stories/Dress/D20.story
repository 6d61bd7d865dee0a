page backdrop=rooms/room25 speaker=Name_Drovik term=Story_Dress_D20
  figure drovik20 worried x=0 y=-190 scale=1.15
  prop story/props/sparkles x=-160 y=30 scale=0.7
